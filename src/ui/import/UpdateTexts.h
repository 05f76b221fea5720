/*
 * Holds the German texts for fetching results: the menu entry, the dialog, the settings tab and
 * the status-line messages from the check at start. An & marks the access key letter. Placeholders
 * %1 and %2 are filled by the callers' arg calls in order.
 */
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
inline const QString asking = QStringLiteral("Anfrage an %1 …");
// %1 gets the byte count received so far, starting at 0.
inline const QString received = QStringLiteral("%1 Bytes empfangen");
// %1 is the reason for the failure; the second line tells the user that nothing was written.
inline const QString notWritten = QStringLiteral("%1\nEs wurde nichts geschrieben.");
inline const QString stand = QStringLiteral("Stand: %1");
inline const QString settingsTab = QStringLiteral("Aktualisierung");
inline const QString atStart = QStringLiteral("Beim Start nach neuen Ergebnissen sehen");
// What the check at start found, in the status line.
inline const QString foundResult = QStringLiteral("1 neues Ergebnis für %1");
// Filled as foundResults.arg(count).arg(label), for example 9 and the season label.
inline const QString foundResults = QStringLiteral("%1 neue Ergebnisse für %2");
inline const QString foundDate = QStringLiteral("1 neues Spieltagsdatum für %1");
inline const QString foundDates = QStringLiteral("%1 neue Spieltagsdaten für %2");
inline const QString foundSeason = QStringLiteral("Neue Saison %1");
inline const QString foundUnknownClub = QStringLiteral("Neues für %1 (mit unbekanntem Verein)");
inline const QString show = QStringLiteral("anzeigen");

} // namespace torvio::UpdateTexts
