/*
 * Gathers every string the season editor shows: captions, tooltips, questions and messages.
 * Functions fill in numbers, names and reasons. previousSeasonOpen and notInCodePage also build
 * lists with German conjunctions and plural forms.
 */
#pragma once

#include <QString>
#include <QList>
#include <QStringList>

// The texts of the season editor, in one place.
namespace torvio::EditorTexts {

inline const QString title = QStringLiteral(" Torvio ");
inline const QString frame = QStringLiteral(" Saisondatei bearbeiten ");
inline const QString startYear = QStringLiteral(" Saisonbeginn im Jahr");
inline const QString teamCount = QStringLiteral(" Anzahl Mannschaften");
inline const QString points = QStringLiteral(" Punkte für Sieg");
inline const QString relegated = QStringLiteral(" Anzahl Absteiger");
// The first and last year are filled into the tooltip in that order.
inline QString startYearTip(int firstYear, int lastYear)
{
    return QStringLiteral(" Saisondateien für Zeitraum %1 - %2  ").arg(firstYear).arg(lastYear);
}
inline const QString teamCountTip = QStringLiteral(" Anzahl Mannschaften von 16 - 22  ");
inline const QString pointsTip = QStringLiteral(" 2 oder 3 Siegpunkte ");
inline const QString relegatedTip = QStringLiteral(" Maximal 6 Absteiger möglich ");
inline const QString newSeason = QStringLiteral("Neue Saison");
// The "&" marks the next letter as the button's keyboard mnemonic; Qt does not show the "&"
// itself.
inline const QString apply = QStringLiteral(" &Übernehmen");
inline const QString close = QStringLiteral("  &Beenden");
inline const QString declare = QStringLiteral("Als aktuelle Saison bestimmen");
inline const QString tabTeams = QStringLiteral("Mannschaften");
inline const QString tabPairings = QStringLiteral("Spielplan");
inline const QString tabNotes = QStringLiteral("Saison-Info");

inline const QString badYear = QStringLiteral(" Bitte Jahreseingabe für Saisonbeginn prüfen ! ");
inline const QString badTeamCount = QStringLiteral(" Bitte Anzahl Teams prüfen ! ");
inline const QString badPoints = QStringLiteral(" Bitte Punktzahleingabe für Sieg prüfen ! ");
inline const QString badRelegated = QStringLiteral(" Bitte Anzahl Absteiger prüfen ! ");
inline QString fileExists(const QString& name)
{
    // The file name is shown in capitals between the markers.
    return QStringLiteral(" Die Saisondatei  >>  ") + name.toUpper() +
           QStringLiteral("  <<  existiert bereits ! ") + QStringLiteral(" Soll diese Datei geladen werden ? ");
}
inline QString reallyOverwrite(const QString& name)
{
    return QStringLiteral(" Soll die Saisondatei  >>  ") + name.toUpper() + QStringLiteral("  <<  wirklich ") +
           QStringLiteral(" überschrieben werden ? ");
}
inline const QString askApply = QStringLiteral("  Wollen Sie die Änderungen übernehmen ? ");
// Unapplied changes that cannot be applied yet: why, and whether to drop them.
inline QString cannotApply(const QString& reason)
{
    // Each reason is filled in after a colon and followed by ". ", which is why the reason texts
    // below start in lower case and have no end mark.
    return QStringLiteral(" Die Änderungen können noch nicht übernommen werden: ") + reason +
           QStringLiteral(". Änderungen verwerfen ? ");
}
// This reason goes into cannotApply.
inline const QString headerIncomplete =
    QStringLiteral("die Angaben zur neuen Saison sind unvollständig");
// This reason goes into cannotApply.
inline const QString clubsNotConfirmed =
    QStringLiteral("die Saison-Mannschaften sind noch nicht übernommen");
inline QString noDate(int matchday)
{
    // The matchday number is followed by "." to read as an ordinal; for example, 5 becomes "5.".
    return QStringLiteral("der %1. Spieltag hat kein Datum").arg(matchday);
}
inline QString pairingIncomplete(int matchday)
{
    // The matchday number is written as an ordinal, the same way as in noDate.
    return QStringLiteral("die Paarungen des %1. Spieltags sind unvollständig").arg(matchday);
}
inline QString notSaved(const QString& error)
{
    // The error stands on its own line between the two sentences.
    return QStringLiteral(
               " Die Saison wurde nicht gespeichert:\n%1\nDie Änderungen bleiben erhalten. ")
        .arg(error);
}

// teams tab
inline const QString allTeams = QStringLiteral("Alle Bundesliga-Mannschaften");
inline const QString toSeasonTip = QStringLiteral(" Mannschaft in aktuelle Saison übernehmen ");
inline const QString fromSeasonTip = QStringLiteral(" Mannschaft aus aktueller Saison entfernen ");
inline const QString confirmTeams = QStringLiteral("Übernehmen");
inline const QString favouriteFrame = QStringLiteral(" Lieblings-Mannschaft ");
inline const QString favouriteTip = QStringLiteral(" Die Lieblingsmannschaft erscheint in Tabellen und Ergebnisausgaben fett markiert ");
inline const QString setFavourite = QStringLiteral("Lieblingsmannschaft");
inline const QString setFavouriteTip = QStringLiteral("  Markiertes Team als Lieblingsmannschaft bestimmen ");
inline const QString noFavourite = QStringLiteral(" Keine Lieblingsmannschaft");
inline const QString noFavouriteTip = QStringLiteral(" Keine Lieblingsmannschaft definieren ");
inline const QString champion = QStringLiteral("Amtierender Meister");
inline const QString championTip = QStringLiteral(" Kennzeichen 'Meister' setzen oder löschen ");
inline const QString promoted = QStringLiteral(" Aufsteiger markieren ");
inline const QString promotedTip = QStringLiteral(" Kennzeichen 'Aufsteiger' setzen oder löschen ");
inline const QString cupWinner = QStringLiteral("Pokalsieger markieren");
inline const QString cupWinnerTip = QStringLiteral(" Kennzeichen 'Pokalsieger' setzen oder löschen ");
inline const QString deduction = QStringLiteral("Punkteabzug erfassen");
inline const QString deductionTip = QStringLiteral("  Punkteabzug für markierte Mannschaft erfassen  ");
// Two literals are joined into one message.
inline const QString registerEmpty = QStringLiteral(" Die Liste 'Alle Bundesliga-Mannschaften' ") + QStringLiteral("enthält keine Mannschaften ! ");
inline QString seasonFull(int n)
{
    // The count is written in digits in the middle of the sentence.
    return QStringLiteral(" Die Liste der aktuellen Saison-Teams ") + QStringLiteral("enthält bereits ") +
           QString::number(n) + QStringLiteral(" Mannschaften ! ");
}
inline const QString noneSelected = QStringLiteral(" Es wurde keine Mannschaft markiert ");
inline const QString enterNameFirst = QStringLiteral(" Bitte zunächst Vereinsnamen erfassen ");
inline QString alreadyInSeason(const QString& longName)
{
    // The club's long name stands on its own line above the sentence.
    return longName + QLatin1Char('\n') + QStringLiteral(" ist bereits in der Liste der aktuellen Saison-Teams enthalten !");
}
inline const QString seasonEmpty = QStringLiteral(" Die Liste der aktuellen Saison-Teams ") + QStringLiteral("enthält noch keine Mannschaften ! ");
inline const QString newTeamTitle = QStringLiteral("Neues Team für 1. Bundesliga");
inline const QString newTeamLong = QStringLiteral("Langer Mannschaftsname ");
inline const QString newTeamShort = QStringLiteral("Kurzer Mannschaftsname (5 Zeichen) ");
// The season before has games without results, so no clubs are carried over.
inline QString previousSeasonOpen(const QString& label, const QList<int>& matchdays)
{
    // Runs of three or more matchdays read "20. bis 34."
    QStringList parts;
    // Each pass takes one run of consecutive numbers from i to j. Runs are found only between
    // neighbours, so the list is expected in ascending order.
    for (qsizetype i = 0; i < matchdays.size();) {
        qsizetype j = i;
        while (j + 1 < matchdays.size() && matchdays[j + 1] == matchdays[j] + 1)
            ++j;
        // Runs of three or more collapse; runs of one or two are listed singly. For example, 3, 4
        // stays "3." and "4.".
        if (j - i >= 2) {
            parts << QStringLiteral("%1. bis %2.").arg(matchdays[i]).arg(matchdays[j]);
        } else {
            for (qsizetype k = i; k <= j; ++k)
                parts << QStringLiteral("%1.").arg(matchdays[k]);
        }
        i = j + 1;
    }
    // The last part is joined with "und" and the others with commas; for example, 1, 2, 5, 20, 21,
    // 22, 34 gives "1., 2., 5., 20. bis 22. und 34.". An empty list leaves the days empty.
    QString days = parts.isEmpty() ? QString() : parts.takeLast();
    if (!parts.isEmpty())
        days = parts.join(QStringLiteral(", ")) + QStringLiteral(" und ") + days;
    // The two-argument arg fills %1 and %2 in one pass, so a "%" inside the label is not read as a
    // placeholder.
    return QStringLiteral(" Die Saison %1 ist noch nicht abgeschlossen: es fehlen Ergebnisse am "
                          "%2 Spieltag. Die Mannschaften der neuen Saison bitte aus der Liste "
                          "aller Bundesliga-Mannschaften wählen. ")
        .arg(label, days);
}
inline const QString teamsFirst = QStringLiteral("Es müssen zunächst die Saison-Teams komplett erfasst werden ! ");
inline const QString invalidInput = QStringLiteral("Ungültige Eingabe !");
// A typed name with characters that the season file (Windows-1252) cannot hold.
inline QString notInCodePage(const QStringList& characters, const QString& proposal)
{
    QStringList quoted;
    for (const QString& c : characters)
        quoted << QStringLiteral("»%1«").arg(c);
    // One character takes the singular sentence and several take the plural.
    QString text =
        characters.size() == 1
            ? QStringLiteral(" Das Zeichen %1 kann in der Saisondatei nicht gespeichert werden ! ")
            : QStringLiteral(
                  " Die Zeichen %1 können in der Saisondatei nicht gespeichert werden ! ");
    // The characters appear in guillemets separated by commas; for example, a and b become "»a«,
    // »b«".
    text = text.arg(quoted.join(QStringLiteral(", ")));
    // The proposal sentence is added only when a proposal exists.
    if (!proposal.isEmpty())
        text += QStringLiteral("Vorschlag: %1 ").arg(proposal);
    return text;
}

// pairing tab
inline const QString pairingTip = QStringLiteral(" Setzen der Spielpaarungen durch Anklicken der Mannschaften ");
inline const QString clearMarks = QStringLiteral("Alle Markierungen löschen");
inline const QString alreadyPlaced = QStringLiteral(" Die Mannschaft ist bereits gesetzt ! ");
// A club placed on a matchday of the second half would be dropped: its
// pairings are those of the first half with home and away exchanged.
inline QString mirroredMatchday(int matchday, int firstHalfMatchday)
{
    // The second-half matchday comes first, then the first-half matchday whose pairings it
    // mirrors.
    return QStringLiteral(" Die Paarungen des %1. Spieltags folgen aus dem %2. Spieltag, mit Heim- und "
                          "Gastrecht getauscht. Setzen Sie die Mannschaften dort. ")
        .arg(matchday)
        .arg(firstHalfMatchday);
}
inline const QString calendarTip = QStringLiteral(" Kalender öffnen / schließen ");
inline const QString chooseMatchday = QStringLiteral(" Spieltag wählen ");

// notes tab
inline const QString askSaveNotes = QStringLiteral("Änderungen in der Saison-Info speichern ?");
inline const QString noSelection = QStringLiteral("Kein Text markiert !");
// "Als aktuelle Saison bestimmen": said in the status line, or why not.
inline QString declared(const QString& label)
{
    // The season label fills the only placeholder.
    return QStringLiteral("Saison %1 ist jetzt die aktuelle Saison: das Programm startet mit ihr.").arg(label);
}
inline QString settingsNotWritten(const QString& reason)
{
    // The reason stands on the line after the first sentence.
    return QStringLiteral(" Die aktuelle Saison wurde nicht gespeichert.\n%1 ").arg(reason);
}

} // namespace torvio::EditorTexts
