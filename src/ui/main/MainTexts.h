/*
 * Holds the German texts of the main window: the buttons, the season navigation, the tab titles,
 * the captions and tooltips of the table and plan pages, and the message texts. An & marks the
 * access key letter, so "E&rgebnis- Eingabe" answers to Alt+R. Many texts keep leading or trailing
 * spaces as the window shows them. Texts with parts filled in at run time are small functions or
 * carry %1.
 */
#pragma once

#include <QString>

// The texts of the main window, in one place.
namespace torvio::MainTexts {

inline const QString windowTitle = QStringLiteral("Torvio – Fußball-Bundesliga");

// buttons, left to right. Each access key is the window's only one of its
// letter, menu titles included.
inline const QString cmdOpenSaison = QStringLiteral("Saisondatei &laden");
inline const QString cmdEditSaison = QStringLiteral("Saisondatei &bearbeiten");
inline const QString cmdErgInput = QStringLiteral("E&rgebnis- Eingabe");
inline const QString cmdSpieltage = QStringLiteral("Spiel&tage");
inline const QString cmdMannschaft = QStringLiteral("&Mannschaft");
inline const QString cmdKreuztabelle = QStringLiteral("&Kreuztabelle");
inline const QString cmdSpielplan = QStringLiteral("Spiel&plan");
inline const QString cmdSaisonStat = QStringLiteral("Saison- St&atistiken");
inline const QString cmdGesamtStat = QStringLiteral("&Gesamt- Statistiken");
inline const QString cmdSaisonInfo = QStringLiteral("Sais&on- Info");
inline const QString cmdEinstellen = QStringLiteral("E&instellen");
inline const QString cmdBeenden = QStringLiteral("Bee&nden");

inline const QString previousSeasonTip = QStringLiteral(" Vorherige Saison");
inline const QString nextSeasonTip = QStringLiteral(" Nächste Saison ");
inline const QString seasonLabel = QStringLiteral(" Saison");
inline const QString noSeason = QStringLiteral("keine Saison");

inline const QString tabTable = QStringLiteral(" Aktuelle Tabelle");
inline const QString tabHome = QStringLiteral("Heim-Tabelle");
inline const QString tabAway = QStringLiteral(" Auswärts-Tabelle");
// Each tab title belongs to one MainPage; FormCurvePage returns this one.
inline const QString tabForm = QStringLiteral("Formkurven");
inline const QString tabPlan = QStringLiteral("Spieltags-Plan");

inline const QString stepBackTip = QStringLiteral(" Spieltag zurück ");
inline const QString currentTip = QStringLiteral(" Aktuelle Tabelle ");
inline const QString stepForwardTip = QStringLiteral(" Spieltag vor ");
inline const QString bestAttack = QStringLiteral("Bester Sturm ");
inline const QString bestDefence = QStringLiteral("Beste Abwehr");
inline const QString groupOverall = QStringLiteral("  Gesamt");
inline const QString groupHome = QStringLiteral("  Heimspiele");
inline const QString groupAway = QStringLiteral("  Auswärtsspiele");
inline const QString captionCurrent = QStringLiteral(" Aktuelle Tabelle ");
// The leading blanks push the caption to the right.
inline const QString captionAttack = QStringLiteral("                        Bester Sturm");
inline const QString captionDefence = QStringLiteral("                        Beste Abwehr");
// captionRange(1, 17) gives " Spieltage 1 - 17".
inline QString captionRange(int first, int last)
{
    return QStringLiteral(" Spieltage %1 - %2").arg(first).arg(last);
}

inline const QString lastPlacementTip = QStringLiteral(" Letzte Platzierung ");
inline const QString deductionTip = QStringLiteral(" Punktabzug ");

inline const QString homeGamesOf = QStringLiteral(" Heimspiele von");
inline const QString awayGamesOf = QStringLiteral(" Auswärtsspiele von");
// Form curve letters are lower case for home games and upper case for away games, and a dot marks
// a game not yet played.
inline const QString formLegend = QStringLiteral(
    "  Heimspiele: s-ieg  u-entschieden n-iederlage  Auswärtsspiele: S-ieg  U-nentschieden  "
    "N-iederlage  .-noch nicht gespielt  ");

// plan tab
inline const QString planCaption = QStringLiteral("Anstoßzeiten für Spieltagsplan bearbeiten ");
inline const QString dayEarlierTip = QStringLiteral(" Markiertes Spiel einen Tag früher ");
inline const QString timeEarlierTip = QStringLiteral(" Anstoß-Uhrzeit 30 Minuten früher ");
inline const QString timeLaterTip = QStringLiteral(" Anstoß-Uhrzeit 30 Minuten später ");
inline const QString dayLaterTip = QStringLiteral("  Markiertes Spiel einen Tag später ");
inline const QString rebuildPlan = QStringLiteral("Spieltagsplan");
inline const QString rebuildPlanTip = QStringLiteral(" Spieltagsplan neu generieren ");
// The plan's print button carries no access key: Alt+D belongs to the menu "Datei".
inline const QString printPlan = QStringLiteral("  Drucken");
inline const QString planNoSeason = QStringLiteral(" Keine Saison geladen: kein Spieltagsplan.");

// messages
inline const QString noOlderFile = QStringLiteral(" Keine ältere Datei vorhanden !");
// The name is shown in upper case: fileMissing("liga") gives " Saisondatei LIGA existiert nicht !
// ".
inline QString fileMissing(const QString& name)
{
    return QStringLiteral(" Saisondatei ") + name.toUpper() + QStringLiteral(" existiert nicht ! ");
}
inline const QString onlyFromMatchday2 = QStringLiteral(" Funktion erst ab 2. Spieltag möglich ! ");
inline const QString noSeasonLoaded = QStringLiteral(" Keine Saison geladen ! ");
inline const QString openTitle = QStringLiteral(" Saisondatei laden ");
// The filter lists three spellings of the pattern, so season files beginning with "Liga" in any of
// these cases are offered where names are case-sensitive.
inline const QString openFilter = QStringLiteral("Saison-Datei (Liga*.* liga*.* LIGA*.*)");

// Undoing the last change of a file in the data folder.
inline const QString undoMenuEntry = QStringLiteral("Letzte Änderung &rückgängig …");
inline const QString nothingToUndo =
    QStringLiteral(" Es gibt keine Änderung, die sich zurücknehmen ließe. ");
// %1: "Liga2025.26, geändert am 13.12.2026 um 18:05:12 Uhr"
inline const QString askUndo = QStringLiteral(
    " Letzte Änderung: %1.\nDen Stand davor wiederherstellen?\n\nDer jetzige Stand bleibt im "
    "Ordner Daten/Sicherung; auch das Zurücknehmen lässt sich so zurücknehmen. ");
// %1 is the reason the undo failed.
inline const QString undoFailed =
    QStringLiteral(" Die Änderung kann nicht zurückgenommen werden:\n%1 ");

} // namespace torvio::MainTexts
