/*
 * Holds the static table of every torvio-cli command. It defines option arrays shared between
 * commands, functions that turn the season-stat and all-time catalogues into the words an operand
 * takes, and kCommands, which commands() hands out as a span. Each Command entry is initialised
 * positionally in the struct's declared order: name, summary, operands, description, options,
 * minimum and maximum operand count, choices, run, choicesOperand, choiceNames and
 * needsApplication. An entry that stops early keeps the struct defaults for the fields it omits.
 */
#include "cli/Command.h"
#include "cli/ChartRequest.h"
#include "cli/Commands.h"

#include "stats/alltime/Catalogue.h"
#include "stats/season/SeasonStatCatalogue.h"

namespace torvio::cli {

namespace {

// Marked required, and every option array below includes it, so Command::parse fails for every
// command when --data is missing, and each synopsis starts with "--data DIR".
constexpr Option kData{"data", "DIR", "der Datenordner mit den Saisondateien und dem Register",
                       true};

// Shared by every command that can print a table in another format. The "|"-joined value name
// lists the words the option takes and appears as such in the synopsis.
constexpr Option kFormat{"format", "tsv|csv|html", "als Tabelle: Tabulatoren, CSV oder HTML-Seite"};

// The table command takes both the --tsv switch and --format, and --from, --to and --mode each
// need a value.
constexpr Option kTableOptions[] = {
    kData,
    {"from", "N", "erster Spieltag (ohne: der erste der Saison)"},
    {"to", "N", "letzter Spieltag (ohne: der letzte gespielte)"},
    {"mode", "overall|home|away", "Gesamt-, Heim- oder Auswärtstabelle"},
    {"tsv", nullptr, "die Zellen der Tabellenansicht durch Tabulatoren getrennt"},
    kFormat,
};
// One-element arrays so that the commands taking only --data, or --data and --format, still get a
// span of options.
constexpr Option kDataOnly[] = {kData};
constexpr Option kDataAndFormat[] = {kData, kFormat};
// --half takes a value, while --short is a switch: writing "--short=x" is rejected by parse.
constexpr Option kFixturesOptions[] = {
    kData,
    {"half", "1|2", "nur die Hinrunde (1) oder die Rückrunde (2)"},
    {"short", nullptr, "kurze Vereinsnamen"},
    kFormat,
};
// --team is optional, so seasonstat's synopsis shows it bracketed after SEASONFILE STAT.
constexpr Option kSeasonStatOptions[] = {
    kData,
    {"team", "SHORT", "der Verein der Platzierungen (ohne: die Lieblingsmannschaft)"},
    kFormat,
};
// kWrite, kOverwrite and kAddClubs have no value name, so they are switches: parse rejects
// "--write=1" and never consumes the next argument for them.
constexpr Option kWrite{"write", nullptr,
                        "schreiben, was neu ist (atomar: bei einem Fehler bleibt die alte Datei "
                        "ganz; die vorige Fassung kommt nach Daten/Sicherung)"};
constexpr Option kOverwrite{"overwrite", nullptr,
                            "auch abweichende Ergebnisse und Daten der Quelle übernehmen (ohne: "
                            "die Saisondatei behält ihre Werte)"};
constexpr Option kAddClubs{
    "add-clubs", nullptr,
    "Vereine, die das Vereinsregister nicht kennt, mit dem vorgeschlagenen Kurznamen aufnehmen"};
// May be given several times: each occurrence lands in Arguments::values("same-club") in
// command-line order, while value() would return only the last.
constexpr Option kSameClub{"same-club", "NAME=SHORT",
                           "NAME ist eine andere Schreibweise des Vereins SHORT aus dem "
                           "Vereinsregister; kommt in die Namenstabelle (mehrfach möglich)"};
// import and update share the writing switches. update adds --season, --source and --base-url, and
// it takes no operands at all.
constexpr Option kImportOptions[] = {kData, kWrite, kOverwrite, kAddClubs, kSameClub};
constexpr Option kUpdateOptions[] = {
    kData,
    {"season", "YYYY", "das Startjahr der Saison (2024 für 2024/25; ohne: die laufende Saison)"},
    {"source", "openligadb|openfootball", "die Quelle (ohne: openligadb)"},
    {"base-url", "URL", "die Basisadresse der Quelle, auch ein Ordner als file://"},
    kWrite,
    kOverwrite,
    kAddClubs,
    kSameClub,
};
// --list is a switch that sits next to the required KIND operand. KIND must still be given,
// because parse checks minOperands even when --list is set.
constexpr Option kAllTimeOptions[] = {
    kData,
    {"team", "SHORT", "die gewählte Mannschaft (Kurzname aus dem Register)"},
    {"team2", "SHORT", "die zweite Mannschaft eines Vergleichs"},
    {"last-year", "YYYY", "das Startjahr der letzten Saison (ohne: die laufende)"},
    {"favourite", "LONGNAME", "die Lieblingsmannschaft, deren Zeilen markiert werden"},
    kFormat,
    {"list", nullptr, "nur die Statistikarten mit Nummer und Namen ausgeben"},
};

// The prefix of each description names the tipp action the option is meant for. parse itself
// accepts every option with every action.
constexpr Option kTippOptions[] = {
    kData,
    {"player", "NAME", "enter: der Spieler, dessen Tipps es sind"},
    {"matchday", "N", "enter: der Spieltag der Tipps"},
    {"to", "N", "table: der Stand nach diesem Spieltag (ohne: nach dem letzten gespielten)"},
    kFormat,
};

// --out is required, so the chart synopsis carries two required options ("--data DIR --out FILE")
// before SEASONFILE KIND. --team may repeat, and values() collects every occurrence.
constexpr Option kChartOptions[] = {
    kData,
    {"out", "FILE", "die Grafik: .png, .svg oder .pdf", true},
    {"team", "SHORT",
     "ein Verein (Kurzname); bei placements bis zu viermal (ohne: die Lieblingsmannschaft)"},
    {"size", "WxH", "Breite und Höhe in Pixeln (ohne: 1200x700)"},
};

// The command word of each season statistic, in catalogue order; these are the words seasonstat's
// STAT operand takes.
QStringList seasonStatNames()
{
    QStringList names;
    for (const SeasonStatDef& def : seasonStatCatalogue())
        names << def.command;
    return names;
}

// The catalogue positions as decimal strings, for example position 7 becomes "7"; they are the
// words alltime's KIND operand takes.
QStringList kindNumbers()
{
    QStringList numbers;
    for (const alltime::CatalogueKind& kind : alltime::catalogue())
        numbers << QString::number(kind.position);
    return numbers;
}

// Walks the same catalogue in the same order as kindNumbers, so entry i here names number i there,
// which is the pairing choiceNames relies on. The texts are trimmed of surrounding blanks.
QStringList kindNames()
{
    QStringList names;
    for (const alltime::CatalogueKind& kind : alltime::catalogue())
        names << kind.text.trimmed();
    return names;
}

// The first seven entries (table through alltime) pass needsApplication false explicitly. import,
// update, undo, chart and tipp omit it and keep the default true, and they also keep
// choicesOperand -1 and no choiceNames, except tipp, whose 1 points the choices at ACTION. check
// and tipp accept any number of operands (-1), update accepts none, and every other command needs
// exactly its listed count. Reordering the fields of Command silently rebinds these positional
// initialisers.
const Command kCommands[] = {
    {"table", "die Tabelle einer Saison bis zu einem Spieltag", "SEASONFILE",
     "Die Tabelle einer Saison, ohne --to bis zum letzten gespielten Spieltag, so wie das "
     "Programm sie zeigt.",
     kTableOptions, 1, 1, nullptr, &tableCommand, -1, nullptr, false},
    {"check", "Saisondateien und das Register prüfen", "[FILE...]",
     "Liest die genannten Saisondateien und das Register (ohne FILE alle des Datenordners) und "
     "gibt jedes Problem als datei:zeile: meldung aus; Exit-Status 1, wenn es Probleme gibt.",
     kDataOnly, 0, -1, nullptr, &checkCommand, -1, nullptr, false},
    {"fixtures", "der Spielplan einer Saison", "SEASONFILE",
     "Der Spielplan der Saison oder einer Hälfte, mit langen oder kurzen Vereinsnamen.",
     kFixturesOptions, 1, 1, nullptr, &fixturesCommand, -1, nullptr, false},
    {"crosstable", "die Kreuztabelle einer Saison", "SEASONFILE",
     "Die Kreuztabelle der Saison: jede Zeile ein Heimverein, jede Spalte ein Gast.", kDataAndFormat,
     1, 1, nullptr, &crossTableCommand, -1, nullptr, false},
    {"plan", "der Plan des nächsten Spieltags", "SEASONFILE",
     "Der Plan des nächsten Spieltags mit der Tabelle nach dem letzten gespielten Spieltag, so "
     "wie das Programm ihn nach dem Laden zeigt.",
     kDataAndFormat, 1, 1, nullptr, &planCommand, -1, nullptr, false},
    {"seasonstat", "eine Statistik einer Saison", "SEASONFILE STAT",
     "Eine Saisonstatistik, wie das Fenster der Saisonstatistiken sie zeigt; die erste Zeile ist "
     "die Überschrift des Feldes.",
     kSeasonStatOptions, 2, 2, &seasonStatNames, &seasonStatCommand, -1, nullptr, false},
    {"alltime", "eine Auswertung über alle Spielzeiten", "KIND",
     "Die Auswertung an der Stelle KIND des Katalogs der ewigen Statistiken: die Überschrift, "
     "jede gezeigte Zeile und, wo es eine gibt, die Kreuztabelle. Saisondateien, die sich nicht "
     "lesen lassen, werden auf der Fehlerausgabe gemeldet.",
     kAllTimeOptions, 1, 1, &kindNumbers, &allTimeCommand, -1, &kindNames, false},
    {"import", "Ergebnisse aus einer Football.TXT-Datei übernehmen", "FILE",
     "Liest eine Saison im offenen Format Football.TXT (UTF-8) und meldet, was sie an der "
     "Saisondatei derselben Saison ändern würde: eingetragene Ergebnisse, gesetzte "
     "Spieltagsdaten, Abweichungen und neue Vereine. Vereinsnamen werden über die Namenstabelle "
     "vereinsnamen.dat (im Datenordner, sonst in den mitgelieferten Daten) den Kurznamen des "
     "Registers zugeordnet; ein unbekannter Name ist ein Fehler (mit den Vereinen des Registers, "
     "denen er gleicht), und es wird nichts geschrieben, bis --same-club ihn einem Verein "
     "zuordnet. Fehlt die Saisondatei, wird sie aus der Vorsaison und den Spielen der Datei "
     "angelegt; Vereine, die dann im Vereinsregister fehlen, nimmt --add-clubs mit einem "
     "vorgeschlagenen Kurznamen auf. --write schreibt jedes neue Ergebnis und Datum; "
     "abweichende Werte behält die Saisondatei, außer mit --overwrite. Jede geschriebene Datei "
     "lässt sich mit undo zurückholen. Exit-Status ohne --write: 0, wenn der Bericht steht; mit "
     "--write: 0, wenn die Saisondatei nun mit der Quelle übereinstimmt, 3, wenn abweichende "
     "Ergebnisse behalten wurden (sie stehen im Bericht); 1, wenn etwas scheitert (dann wird "
     "nichts geschrieben); 2 bei einem falschen Aufruf.",
     kImportOptions, 1, 1, nullptr, &importCommand},
    {"update", "Ergebnisse und neue Saisons aus dem Netz holen", "",
     "Holt die Spiele der Saison (ohne --season die laufende: ab Juli die im selben Jahr "
     "beginnende) von OpenLigaDB ({base}/getmatchdata/bl1/YYYY) oder openfootball "
     "({base}/YYYY-YY/1-bundesliga.txt) und meldet wie import, was sie an der Saisondatei "
     "ändern würden; fehlt die Saisondatei, wird sie aus der Vorsaison angelegt (neue Vereine "
     "kommen mit --add-clubs ins Vereinsregister). Die Antwort darf höchstens 10 MB groß sein; "
     "20 Sekunden ohne ein Byte oder zwei Minuten insgesamt beenden die Übertragung. "
     "Exit-Status wie bei import: ohne --write 0, wenn der Bericht steht; mit --write 0, wenn die "
     "Saisondatei nun mit der Quelle übereinstimmt, 3, wenn abweichende Ergebnisse behalten "
     "wurden; 1, wenn die Übertragung oder die Daten scheitern (dann wird nichts geschrieben); "
     "2 bei einem falschen Aufruf.",
     kUpdateOptions, 0, 0, nullptr, &updateCommand},
    {"undo", "eine geschriebene Datei auf ihre vorige Fassung zurücksetzen", "FILE",
     "Setzt die Datei FILE des Datenordners (eine Saisondatei, alleteams.dat, vereinsnamen.dat, "
     "Info-, Tipps- oder Bestteams-Datei) auf die Fassung vor ihrer letzten Änderung zurück, die in "
     "Daten/Sicherung liegt; hat die Änderung die Datei angelegt, wird sie entfernt. Die "
     "ersetzte Fassung kommt ebenfalls in die Sicherung, so dass sich auch undo zurücknehmen "
     "lässt. Exit-Status 1, wenn es keine vorige Fassung gibt oder nicht geschrieben werden "
     "kann.",
     kDataOnly, 1, 1, nullptr, &undoCommand},
    {"chart", "eine Grafik einer Saison oder aller Spielzeiten", "SEASONFILE KIND",
     "Zeichnet eine Grafik ohne Bildschirm in die Datei von --out; die Endung bestimmt das "
     "Format. KIND placements: die Fieberkurve von bis zu vier Vereinen; goals-per-matchday: "
     "die Tore jedes Spieltags mit dem Schnitt. Über alle Spielzeiten (statt SEASONFILE ein -): "
     "club-history, die Abschlussplätze und Punkte eines Vereins; goals-per-game, die Tore pro "
     "Spiel jeder Saison.",
     kChartOptions, 2, 2, &chartKindNames, &chartCommand},
    {"tipp", "die Tipprunde einer Saison: Spieler, Tipps, Stand", "SEASONFILE ACTION [ARG...]",
     "Die Tipprunde der Saison steht in der Datei TippsJJJJ.JJ neben der Saisondatei (UTF-8); "
     "eine Saison ohne diese Datei hat keine Tipprunde. players: die Spieler, einer je Zeile. "
     "add-player NAME: nimmt einen Spieler auf (legt die Datei an, wenn es sie noch nicht gibt). "
     "enter --player NAME --matchday N TIP...: die Tipps eines Spielers zu einem Spieltag, einer "
     "je Spiel in der Reihenfolge des Spieltagsplans, als Ergebnis wie 2:1 oder - für keinen "
     "Tipp; eine falsche Zahl von Tipps oder ein unlesbarer Tipp beendet mit Exit-Status 1, und "
     "es wird nichts geschrieben. table: der Stand der Tipprunde nach dem Spieltag von --to "
     "(ohne: nach dem letzten gespielten) mit Platz, Spieler, Punkten, exakten Tipps, "
     "Differenz- und Tendenztreffern und der Zahl der gewerteten Tipps. matchday N: jedes Spiel "
     "des Spieltags mit Ergebnis, dem Tipp jedes Spielers und seinen Punkten, darunter die "
     "Punkte des Spieltags. Gewertet wird nach der Regel der Datei: 3-2-1 (3 Punkte für das "
     "genaue Ergebnis, 2 für die richtige Tordifferenz, 1 für die richtige Tendenz) oder 4-3-2; "
     "ein leerer Tipp oder ein Spiel ohne Ergebnis zählt nicht. Jede geschriebene Fassung "
     "kommt nach Daten/Sicherung und lässt sich mit undo zurückholen.",
     kTippOptions, 2, -1, &tipActionNames, &tippCommand, 1},
};

} // namespace

// kCommands has static storage, so the span and the pointers that findCommand returns into it stay
// valid for the whole run.
std::span<const Command> commands()
{
    return kCommands;
}

} // namespace torvio::cli
