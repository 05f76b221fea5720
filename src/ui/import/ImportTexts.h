/*
 * Holds the German user texts of the results import as inline QString constants; the callers fill
 * their %1 and %2 placeholders with arg. An ampersand marks the keyboard accelerator letter of a
 * Qt menu entry, button or label.
 */
#pragma once

#include <QString>

// The texts of the results import, in one place.
namespace torvio::ImportTexts {

inline const QString menuEntry = QStringLiteral("Ergebnisse &importieren …");
inline const QString windowTitle = QStringLiteral("Ergebnisse importieren");
inline const QString openCaption = QStringLiteral("Ergebnisdatei importieren (Football.TXT)");
inline const QString openFilter = QStringLiteral("Football.TXT-Dateien (*.txt);;Alle Dateien (*)");
// %1: fromFile or fromNet
inline const QString heading = QStringLiteral("%1 → Saisondatei %2");
inline const QString fromFile = QStringLiteral("Importdatei %1");
inline const QString fromNet = QStringLiteral("Antwort von %1 (%2)");
// The accelerator Alt+A moves focus to the difference list, which is this label's buddy in the
// dialog.
inline const QString differences = QStringLiteral(
    "&Abweichungen – angehakt übernimmt den Wert der Quelle, sonst behält die Saisondatei "
    "ihren Wert (Leertaste hakt an):");
inline const QString takeAll = QStringLiteral("A&lle Abweichungen übernehmen");
inline const QString undoNote = QStringLiteral(
    "Die vorige Fassung jeder geschriebenen Datei bleibt im Ordner Daten/Sicherung; "
    "„Datei → Letzte Änderung rückgängig …“ holt sie zurück.");
// Put above the report when replanning fails; %1 is the error text.
inline const QString replanFailed = QStringLiteral("Der Bericht kann nicht neu erstellt "
                                                   "werden; es wird nichts geschrieben: %1");
inline const QString editsOpen = QStringLiteral(
    "Ein Fenster hält noch nicht übernommene Eingaben dieser Saison.");
inline const QString write = QStringLiteral("&Schreiben");
inline const QString cancel = QStringLiteral("Abbrechen");
// %1: the text of the read error.
inline const QString unreadable =
    QStringLiteral(" Die Ergebnisdatei kann nicht gelesen werden:\n%1 ");
// %1: resultFile or answerOf
inline const QString notImported = QStringLiteral(
    " %1 kann nicht übernommen werden; es wurde nichts geschrieben:\n%2 ");
// Fills %1 of notImported when the source has no origin.
inline const QString resultFile = QStringLiteral("Die Ergebnisdatei");
// %1: the origin of the answer.
inline const QString answerOf = QStringLiteral("Die Antwort von %1");
// %1: the number of errors beyond those listed.
inline const QString moreProblems = QStringLiteral("… und %1 weitere");
// %1: the report's line "Liga2025.26 ist schon auf dem Stand von OpenLigaDB."
inline const QString upToDate = QStringLiteral(" %1 ");
// %1: the spelling, %2: the name table
inline const QString unknownClubPrompt = QStringLiteral(
    "„%1“ steht weder im Vereinsregister noch in der Namenstabelle %2.\n"
    "Welcher Verein ist es? (Die Schreibweise kommt in die Namenstabelle.)");
// Used both for the look-alike clubs and for the full register list.
inline const QString sameClubItem = QStringLiteral("derselbe Verein wie %1 (%2)");
inline const QString newClubItem = QStringLiteral("ein neuer Verein (kommt ins Vereinsregister)");
// %2: empty, or a note
inline const QString newClubPrompt = QStringLiteral(
    "„%1“ steht noch nicht im Vereinsregister und wird dort aufgenommen.%2\n"
    "Kurzname (bis zu 5 Großbuchstaben oder Ziffern):");
// %1 short name, %2 its club, %3 the spelling
inline const QString sameClubQuestion = QStringLiteral(
    " Den Kurznamen „%1“ hat schon %2.\nIst „%3“ derselbe Verein, nur anders geschrieben? ");
// %1: the problem text from newClubProblem or clubNameProblem.
inline const QString newClubRefused = QStringLiteral(" %1 ");
// %1: editsOpen or the text of the write error.
inline const QString notWritten = QStringLiteral(" Die Saisondatei wurde nicht geschrieben:\n%1 ");

} // namespace torvio::ImportTexts
