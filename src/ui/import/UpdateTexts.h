#pragma once

#include <QString>

// The texts of fetching results from the net, in one place.
namespace torvio::UpdateTexts {

inline const QString menuEntry = QStringLiteral("Aktuelle Ergebnisse &holen …");
inline const QString windowTitle = QStringLiteral("Aktuelle Ergebnisse holen");
inline const QString season = QStringLiteral("&Saison (Startjahr):");
inline const QString source = QStringLiteral("&Quelle:");
inline const QString fetch = QStringLiteral("&Holen");
inline const QString cancel = QStringLiteral("Abbrechen");
inline const QString asking = QStringLiteral("Frage %1 …");
inline const QString received = QStringLiteral("%1 Bytes empfangen");
inline const QString notWritten = QStringLiteral("%1\nEs wurde nichts geschrieben.");
inline const QString stand = QStringLiteral("Stand: %1");
inline const QString settingsTab = QStringLiteral("Aktualisierung");
inline const QString atStart = QStringLiteral("Beim Start nach neuen Ergebnissen sehen");

} // namespace torvio::UpdateTexts
