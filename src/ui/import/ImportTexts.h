#pragma once

#include <QString>

// The texts of the results import, in one place.
namespace torvio::ImportTexts {

inline const QString menuEntry = QStringLiteral("Ergebnisse &importieren …");
inline const QString windowTitle = QStringLiteral("Ergebnisse importieren");
inline const QString openCaption = QStringLiteral("Ergebnisdatei importieren (Football.TXT)");
inline const QString openFilter = QStringLiteral("Football.TXT-Dateien (*.txt);;Alle Dateien (*)");
inline const QString heading = QStringLiteral("Importdatei %1 → Saisondatei %2");
inline const QString overwrite = QStringLiteral("Abweichende Werte &überschreiben");
inline const QString write = QStringLiteral("&Schreiben");
inline const QString cancel = QStringLiteral("Abbrechen");
inline const QString unreadable =
    QStringLiteral(" Die Ergebnisdatei kann nicht gelesen werden:\n%1 ");
inline const QString notImported = QStringLiteral(
    " Die Ergebnisdatei kann nicht importiert werden; es wurde nichts geschrieben:\n%1 ");
inline const QString moreProblems = QStringLiteral("… und %1 weitere");
inline const QString upToDate = QStringLiteral(" %1 ist schon auf dem Stand der Importdatei. ");
// %2: empty, or newClubLookAlikes
inline const QString newClubPrompt = QStringLiteral(
    "„%1“ steht noch nicht im Vereinsregister und wird dort aufgenommen.%2\n"
    "Kurzname (bis zu 5 Großbuchstaben oder Ziffern):");
inline const QString newClubLookAlikes = QStringLiteral(
    "\n\nIm Vereinsregister steht schon: %1.\nIst es derselbe Verein, nur anders geschrieben, "
    "brechen Sie ab\nund tragen Sie die Schreibweise in %2 ein.\n");
inline const QString newClubRefused = QStringLiteral(" %1 ");
inline const QString notWritten = QStringLiteral(" Die Saisondatei wurde nicht geschrieben:\n%1 ");

} // namespace torvio::ImportTexts
