// The export formats: the writers on a table that holds every awkward case,
// and the tables built from shipped seasons, checked for shape and against
// the lines the windows and the command-line tool already show.

#include "export/SeasonExports.h"
#include "export/StatsExports.h"
#include "season/Season.h"
#include "standings/Table.h"
#include "stats/season/SeasonStatCatalogue.h"

#include "common/Seasons.h"

#include <QTest>

using namespace torvio;

namespace {

// Two clubs, goals as a pair, a decimal comma, a text with the CSV
// delimiter, a quote and a line break, the second row the favourite's.
ExportTable awkwardTable()
{
    ExportTable t;
    t.caption = QStringLiteral("Tabelle <Test> & Co");
    t.addColumn(QStringLiteral("#"), ExportColumn::Number);
    t.addColumn(QStringLiteral("Verein"));
    // The pair adds two columns, "Tore" and "Gegentore", but a row fills them with one "a:b" text.
    // TSV prints that text in one column under "Tore"; CSV and HTML split it into its two numbers,
    // as writers() expects.
    t.addPairColumns(QStringLiteral("Tore"), QStringLiteral("Gegentore"));
    t.addColumn(QStringLiteral("Quo"), ExportColumn::Number);
    // Four texts for five columns: "93:29" stands for both pair columns. "  1" is padded, and
    // "Verein; \"A\"" holds the CSV delimiter and a quote.
    t.addTextRow({QStringLiteral("  1"), QStringLiteral("Verein; \"A\""), QStringLiteral("93:29"),
                  QStringLiteral("3,21")});
    t.addTextRow({QStringLiteral("  2"), QStringLiteral("Zwei\nZeilen"), QString(), QString()});
    // Marks the second row, so the HTML check below expects that row's <tr> to carry class
    // "favourite".
    t.markLastRowFavourite();
    return t;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void writers();
    void shapes_data();
    void shapes();
    void listsKeepTheirLines_data();
    void listsKeepTheirLines();
    void formatNames();
};

void TestExport::writers()
{
    const ExportTable t = awkwardTable();
    // TSV copies texts as they are: the padding of "  1", the semicolon, the quotes and the line
    // break stay unchanged, and the pair stays one column. The empty pair of row 2 yields a single
    // empty cell.
    QCOMPARE(toTsv(t), QStringLiteral("#\tVerein\tTore\tQuo\n"
                                      "  1\tVerein; \"A\"\t93:29\t3,21\n"
                                      "  2\tZwei\nZeilen\t\t\n"));
    // In CSV, the number cell "  1" becomes "1". Fields holding ";", a quote or a line break are
    // quoted, with inner quotes doubled. The pair splits into 93;29, or into ";;" when empty.
    QCOMPARE(toCsv(t), QStringLiteral("\uFEFF#;Verein;Tore;Gegentore;Quo\r\n"
                                      "1;\"Verein; \"\"A\"\"\";93;29;3,21\r\n"
                                      "2;\"Zwei\nZeilen\";;;\r\n")
                           .toUtf8());
    const QString html = toHtml(t);
    for (const char* part :
         {"<!DOCTYPE html>\n<html lang=\"de\">", "<meta charset=\"utf-8\">", "<style>",
          "<caption>Tabelle &lt;Test&gt; &amp; Co</caption>", "<th scope=\"col\">Gegentore</th>",
          "<tr><td class=\"n\">1</td><td>Verein; &quot;A&quot;</td><td class=\"n\">93</td>"
          "<td class=\"n\">29</td><td class=\"n\">3,21</td></tr>",
          "<tr class=\"favourite\"><td class=\"n\">2</td>"})
        QVERIFY2(html.contains(QString::fromUtf8(part)), part);
    // The second argument false leaves the caption out of the HTML.
    QVERIFY(!toHtml(t, false).contains(QStringLiteral("<caption>")));
}

// Every export of a season: as many cells as columns in every row, the two
// numbers of a pair column those of the shown "a:b", the favourite's rows
// inside the table.
void TestExport::shapes_data()
{
    // Four shipped seasons times eight export groups give 32 rows. Groups 0 to 5 are season
    // exports; 6 and 7 are statistics for club 1 and for the favourite.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("which");
    const char* files[] = {"Liga1963.64", "Liga1975.76", "Liga2009.10", "Liga2025.26"};
    for (const char* file : files) {
        for (int which = 0; which < 8; ++which)
            QTest::addRow("%s %d", file, which) << QString::fromLatin1(file) << which;
    }
}

void TestExport::shapes()
{
    QFETCH(QString, file);
    QFETCH(int, which);
    const Season s = shippedSeason(file);
    // The standings are computed up to the last played matchday, so a season still running also
    // yields a table.
    const int last = s.lastPlayedMatchday();
    std::vector<ExportTable> tables;
    switch (which) {
    case 0:
        tables.push_back(standingsExport(s, computeTable(s, 1, last, TableMode::Overall)));
        tables.push_back(standingsExport(s, computeTable(s, 3, last, TableMode::Away)));
        break;
    case 1:
        tables.push_back(matchdayResultsExport(s, 1));
        tables.push_back(matchdayResultsExport(s, s.matchdayCount()));
        break;
    case 2:
        for (int team = 1; team <= s.teamCount(); ++team)
            tables.push_back(teamResultsExport(s, team));
        break;
    case 3:
        tables.push_back(crossTableExport(s));
        break;
    case 4:
        tables.push_back(fixtureListExport(s, FixturePeriod::Season, true));
        tables.push_back(fixtureListExport(s, FixturePeriod::SecondHalf, false));
        break;
    case 5:
        tables.push_back(matchdayPlanExport(s, kickOffList(s)));
        break;
    default:
        // Groups 6 and 7 both land here. A statistic that answers with a StatMessage has no table
        // and is skipped.
        for (const SeasonStatDef& def : seasonStatCatalogue()) {
            SeasonStatChoice choice;
            choice.team = which == 6 ? 1 : s.favouriteIndex();
            const SeasonStatResult result = def.compute(s, choice);
            if (!std::holds_alternative<StatMessage>(result))
                tables.push_back(seasonStatExport(s, def, result, choice));
        }
    }
    for (const ExportTable& t : tables) {
        QVERIFY(!t.columns.empty());
        for (const auto& row : t.rows) {
            QCOMPARE(row.size(), t.columns.size());
            // For each pair column (the later one, marked joinedInText), the shown text without
            // spaces must equal "first number:second number". For example, the text "93:29" must
            // carry the numbers 93 and 29. The check is skipped where the second number is empty.
            for (std::size_t c = 0; c + 1 < row.size(); ++c) {
                if (!t.columns[c + 1].joinedInText)
                    continue;
                if (!row[c + 1].number.isEmpty())
                    QCOMPARE(QString(row[c].text).remove(QLatin1Char(' ')),
                             row[c].number + QLatin1Char(':') + row[c + 1].number);
            }
        }
        for (std::size_t r : t.favouriteRows)
            QVERIFY(r < t.rows.size());
        // The TSV must have one line per row plus the header line, each ending in "\n".
        QCOMPARE(toTsv(t).count(QLatin1Char('\n')), qsizetype(t.rows.size() + 1));
    }
}

// The tab-separated text of a season statistic is what the command-line
// tool has always printed under its caption.
void TestExport::listsKeepTheirLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("stat");
    for (const char* file : {"Liga1965.66", "Liga2009.10"}) {
        for (const SeasonStatDef& def : seasonStatCatalogue()) {
            // Only statistics not shown as a Text panel are listed.
            if (def.panel != StatPanel::Text)
                QTest::addRow("%s %s", file, qPrintable(def.command))
                    << QString::fromLatin1(file) << def.command;
        }
    }
}

void TestExport::listsKeepTheirLines()
{
    QFETCH(QString, file);
    QFETCH(QString, stat);
    const Season s = shippedSeason(file);
    const SeasonStatDef& def = *findSeasonStat(stat);
    SeasonStatChoice choice;
    choice.team = 1;
    const SeasonStatResult result = def.compute(s, choice);
    QStringList lines = toTsv(seasonStatExport(s, def, result, choice)).split(QLatin1Char('\n'));
    // The trailing "\n" leaves an empty last element after the split, and the first line is the
    // header; both are dropped before comparing.
    lines.removeLast();
    lines.removeFirst();
    // For a Placements panel, the first plain line has no counterpart among the exported rows and
    // is skipped.
    QCOMPARE(lines, plainLines(result).mid(def.panel == StatPanel::Placements ? 1 : 0));
}

void TestExport::formatNames()
{
    // Each format's name must read back to the same format.
    for (ExportFormat f : {ExportFormat::Tsv, ExportFormat::Csv, ExportFormat::Html})
        QCOMPARE(exportFormatByName(exportFormatName(f)), f);
    // An unknown name gives no format.
    QVERIFY(!exportFormatByName(QStringLiteral("xls")));
    // The extension decides the format regardless of case: ".HTML" gives Html.
    QCOMPARE(exportFormatOfPath(QStringLiteral("/a/b.HTML")), ExportFormat::Html);
    QCOMPARE(exportFormatOfPath(QStringLiteral("b.tsv")), ExportFormat::Tsv);
    QCOMPARE(exportFormatOfPath(QStringLiteral("b.csv")), ExportFormat::Csv);
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
