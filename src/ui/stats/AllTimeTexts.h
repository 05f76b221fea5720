#pragma once

#include "season/ReadError.h"

#include <QString>

// The texts of the all-time statistics window, in one place.
namespace torvio::AllTimeTexts {

inline const QString windowTitle = QStringLiteral("Torvio  * Gesamtstatistiken");
inline const QString frame1 = QStringLiteral(" Statistikauswahl ");
inline const QString frame2 = QStringLiteral(" Auswertung ");
inline const QString catalogueColumn = QStringLiteral("Statistikart");
inline const QString sortColumn = QStringLiteral("Sort");
inline const QString textColumn = QStringLiteral("Text");
inline const QString chkAktSais = QStringLiteral(" Aktuelle Saisondatei einbinden");
// The drop-down list of clubs lies over the blank stretch of this caption.
inline const QString chkLiebMann = QStringLiteral("Lieblingsmannschaft") +
                                   QString(69, QLatin1Char(' ')) + QStringLiteral("markieren");
inline const QString cmdDruck = QStringLiteral(" &Drucken");
inline const QString cmdBeenden = QStringLiteral("&Beenden");

// The team chooser.
inline const QString fraAlleTeams = QStringLiteral(" Alle Bundesligateams seit 1963 ");
inline const QString shortColumn = QStringLiteral("Kurz");
inline const QString teamsColumn = QStringLiteral("Mannschaften");
inline const QString fraPaarung = QStringLiteral(" Paarung ");
inline const QString gegen = QStringLiteral("gegen");
inline const QString clearTip = QStringLiteral(" Mausklick löscht Text ");
inline const QString cmdAbbruch = QStringLiteral("&Abbruch");
inline const QString cmdStart = QStringLiteral("&Start");

// After the message that the running season's file is missing.
inline const QString offerFetch = QStringLiteral("\nDie laufende Saison jetzt aus dem Netz holen (Strg+U) ? ");
inline const QString chooseOneClub = QStringLiteral(" Bitte zuerst eine Mannschaft wählen ! ");
inline const QString chooseTwoClubs = QStringLiteral(" Bitte zuerst beide Mannschaften der Paarung wählen ! ");

inline QString registerUnreadable(const ReadError& error)
{
    return QStringLiteral(" Das Vereinsregister kann nicht gelesen werden:\n%1 ").arg(error.toString());
}

} // namespace torvio::AllTimeTexts
