// The CSV files as a spreadsheet opens them: converted headless by the
// office suite's spreadsheet (German settings, as a German user opens a
// file with decimal commas) into its flat file format, every cell holds
// what the reader expects: a number as a number of the same value, a date
// as a date, every other text as that text, never a time of day.

#include "export/SeasonExports.h"
#include "export/StatsExports.h"
#include "season/Season.h"
#include "standings/Table.h"
#include "stats/alltime/Catalogue.h"
#include "stats/season/SeasonStatCatalogue.h"

#include "common/Seasons.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using namespace torvio;

namespace {

// One table cell as read from the flat file: its type and value come from the cell's attributes
// and its text from its paragraphs. A default-constructed cell is a blank one, which is what
// cellsAsExpected uses for cells trimmed off the end of a row.
struct SheetCell
{
    QString type; // office:value-type: "float", "string", "date", "time" …; empty when blank
    // Holds office:value when the cell has one and office:date-value otherwise, so a date cell
    // carries its date here and a cell with neither stays empty.
    QString value;
    // The cell's paragraph text, with each text:s run widened to its blanks and paragraphs joined
    // without any separator.
    QString text;
};

// The cells of the first sheet of a flat spreadsheet file, row by row.
std::vector<std::vector<SheetCell>> sheetRows(const QString& path)
{
    // A file that cannot be opened yields no rows, and the row count check in cellsAsExpected then
    // reports it.
    QFile file(path);
    std::vector<std::vector<SheetCell>> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // The reader compares local names without the namespace prefix, so this stops at the close
        // of the first table; later sheets are never read.
        if (xml.isEndElement() && xml.name() == u"table")
            break;
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"table-row") {
            // Cells go into the last row opened, so each row element starts an empty row even if
            // all its cells are trimmed later.
            rows.emplace_back();
        } else if (xml.name() == u"table-cell") {
            SheetCell cell;
            cell.type = a.value(QStringLiteral("office:value-type")).toString();
            cell.value = a.hasAttribute(QStringLiteral("office:value")) ? a.value(QStringLiteral("office:value")).toString()
                                                         : a.value(QStringLiteral("office:date-value")).toString();
            // A run of equal cells is stored once with a repeat count. A missing or unreadable
            // count reads as 0 and is raised to 1.
            const int repeat = qMax(1, a.value(QStringLiteral("table:number-columns-repeated")).toInt());
            QString text;
            bool inParagraph = false; // the file's own line breaks lie outside
            // Reads up to this cell's own end tag. For an empty cell the next token is already
            // that end, so the loop runs only once.
            while (!(xml.isEndElement() && xml.name() == u"table-cell") && !xml.atEnd()) {
                xml.readNext();
                // The start and end tags of a paragraph switch collecting on and off, so only
                // character data between them counts.
                if (xml.name() == u"p")
                    inParagraph = xml.isStartElement();
                else if (xml.isCharacters() && inParagraph)
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"s") // blanks in a row
                    text += QString(qMax(1, xml.attributes().value(QStringLiteral("text:c")).toInt()), u' ');
            }
            cell.text = text;
            // Copies are capped at 1000, so a repeat count that spans a sheet's whole width cannot
            // fill the row without end; blank copies are trimmed below anyway.
            for (int i = 0; i < repeat && i < 1000; ++i)
                rows.back().push_back(cell);
        }
    }
    // Blank cells and rows at the end are the sheet's, not the file's.
    for (auto& row : rows)
        while (!row.empty() && row.back().type.isEmpty() && row.back().text.isEmpty())
            row.pop_back();
    // Empty rows are dropped only at the end. An empty row between filled ones stays and shifts
    // the row count.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

// What a cell of the export should be in the sheet; empty when it is right.
QString wrongCell(const ExportCell& expected, const SheetCell& got)
{
    // Two digits, a dot, two digits, a dot and four digits: text of this form is expected as a
    // date cell, whatever its value.
    static const QRegularExpression date(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    const QString text = expected.text.trimmed();
    if (!expected.number.isEmpty()) {
        const double want = QString(expected.number).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        // qFuzzyCompare compares relatively. Adding 1 to both sides keeps that comparison usable
        // when the expected value is 0, where any tiny difference would otherwise fail.
        if (got.type == QLatin1String("float") && qFuzzyCompare(got.value.toDouble() + 1, want + 1))
            return {};
        return QStringLiteral("the number %1").arg(expected.number);
    }
    // A blank export cell must arrive with no type and no text; anything else is reported as
    // "nothing" expected.
    if (text.isEmpty())
        return got.type.isEmpty() && got.text.isEmpty() ? QString() : QStringLiteral("nothing");
    if (date.match(text).hasMatch())
        return got.type == QLatin1String("date") ? QString() : QStringLiteral("the date %1").arg(text);
    // Any other text must arrive as a string cell holding the trimmed text, so text that the
    // spreadsheet turned into a number or a time fails here.
    if (got.type == QLatin1String("string") && got.text == text)
        return {};
    return QStringLiteral("the text \"%1\"").arg(text);
}

// Runs one all-time evaluation over the shipped data folder with a fixed last year. A register
// file that fails to read leaves the team list empty instead of stopping. kindAt's result is
// dereferenced, so kind must name an existing evaluation.
alltime::Evaluation allTime(int kind)
{
    alltime::EvaluationInput input;
    input.folder = DataFolder(QStringLiteral(TORVIO_DATA "/Daten"));
    input.lastYear = 2025;
    input.teams = readRegisterFile(input.folder.find(DataFolder::registerFileName())).valueOr({});
    return alltime::runKind(*alltime::kindAt(kind), input);
}

// Computes the season statistic named by command for one chosen team and exports it.
// findSeasonStat's result is dereferenced, so the command must exist.
ExportTable seasonStat(const Season& season, const QString& command)
{
    const SeasonStatDef& def = *findSeasonStat(command);
    SeasonStatChoice choice;
    choice.team = season.teamIndexByShortName(QStringLiteral("FCB")); // the placements' club
    return seasonStatExport(season, def, def.compute(season, choice), choice);
}

} // namespace

class TestSpreadsheet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cellsAsExpected_data();
    void cellsAsExpected();

private:
    // Holds the CSV files, the converted flat files and the spreadsheet's profile; QTemporaryDir
    // removes them all when the test object is destroyed.
    QTemporaryDir m_dir;
    // The exports by file base name. The same names are the rows of cellsAsExpected_data and are
    // looked up there with at().
    std::map<QString, ExportTable> m_tables;
};

void TestSpreadsheet::initTestCase()
{
    // A skip in initTestCase skips every test function, so a missing executable skips the whole
    // test.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("no spreadsheet (soffice) installed: the CSV files are not opened");
    const Season running = shippedSeason(QStringLiteral("Liga2025.26"));
    const Season quotient = shippedSeason(QStringLiteral("Liga1965.66"));
    m_tables = {
        {QStringLiteral("kreuztabelle"), crossTableExport(running)},
        {QStringLiteral("tabelle"),
         standingsExport(quotient, computeTable(quotient, 1, 30, TableMode::Overall))},
        {QStringLiteral("ewig"), allTimeExport(allTime(37))},
        {QStringLiteral("zugehoerigkeit"), allTimeExport(allTime(48))},
        {QStringLiteral("schnitt"), allTimeExport(allTime(34))},
        {QStringLiteral("torepro"), seasonStat(running, QStringLiteral("goals-per-matchday"))},
        {QStringLiteral("serie"), seasonStat(quotient, QStringLiteral("no-defeat"))},
        {QStringLiteral("platz"), seasonStat(running, QStringLiteral("placements"))},
    };
    QStringList files;
    // Each table becomes name.csv. A failed open ends initTestCase with a failure before the
    // spreadsheet starts.
    for (const auto& [name, table] : m_tables) {
        QFile file(m_dir.filePath(name + QStringLiteral(".csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(toCsv(table));
        files << file.fileName();
    }
    // One run converts every file. The profile lives in the temporary directory, so the run starts
    // from fresh settings. The filter string fixes how the CSV is read, and each input comes out
    // as name.fods in the same directory.
    QProcess office;
    office.start(soffice,
                 QStringList{QStringLiteral("--headless"),
                             QStringLiteral("-env:UserInstallation=file://") +
                                 m_dir.filePath(QStringLiteral("profile")),
                             QStringLiteral("--infilter=Text - txt - csv (StarCalc):59,34,76,1,,1031"),
                             QStringLiteral("--convert-to"), QStringLiteral("fods"),
                             QStringLiteral("--outdir"), m_dir.path()} +
                     files);
    // Waits up to ten minutes. The exit status is not checked, so a failed conversion shows up
    // later as a missing or short .fods file.
    QVERIFY(office.waitForFinished(600000));
}

void TestSpreadsheet::cellsAsExpected_data()
{
    QTest::addColumn<QString>("name");
    // These names must match the keys of m_tables, or at() in cellsAsExpected throws.
    for (const char* name : {"kreuztabelle", "tabelle", "ewig", "zugehoerigkeit", "schnitt",
                             "torepro", "serie", "platz"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSpreadsheet::cellsAsExpected()
{
    QFETCH(QString, name);
    const ExportTable& table = m_tables.at(name);
    const auto rows = sheetRows(m_dir.filePath(name + QStringLiteral(".fods")));
    // The sheet holds one more row than the table because the header row comes first. A failed
    // check returns here, so rows[0] exists below.
    QCOMPARE(rows.size(), table.rows.size() + 1);
    QCOMPARE(rows[0].size(), table.columns.size());
    for (size_t c = 0; c < table.columns.size(); ++c) {
        QCOMPARE(rows[0][c].type, QStringLiteral("string"));
        QCOMPARE(rows[0][c].text, table.columns[c].header);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<SheetCell>& got = rows[r + 1];
        for (size_t c = 0; c < table.columns.size(); ++c) {
            // A cell trimmed off the end of a row is compared as a blank cell, so trailing blank
            // export cells still pass.
            const QString wrong =
                wrongCell(table.rows[r][c], c < got.size() ? got[c] : SheetCell());
            // The message counts data rows from 1, names the column by its header and shows the
            // type and text the sheet held.
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("row %1, %2: %3 expected, got %4 \"%5\"")
                                                     .arg(r + 1)
                                                     .arg(table.columns[c].header, wrong,
                                                          c < got.size() ? got[c].type : QString(),
                                                          c < got.size() ? got[c].text : QString())));
        }
    }
}

// Runs with a core application only, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
