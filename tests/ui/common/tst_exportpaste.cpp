// Pasting the copied table into a spreadsheet: the HTML that Ctrl+C puts on
// the clipboard, converted headless by the office suite's spreadsheet to
// CSV, gives the table's cells: numbers as numbers, names as names, goals
// in two columns.

#include "export/SeasonExports.h"
#include "standings/Table.h"

#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>

using namespace torvio;

namespace {

// The fields of one line of the CSV the spreadsheet writes (";" between
// fields, text in quotes where needed).
QStringList csvFields(const QString& line)
{
    // fields starts with one empty string, so a line without separators still gives one field and
    // every plain character goes onto the last field. For example, a;"b;c";"d""e" gives a, b;c and
    // d"e.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        // Inside quotes, a doubled quote stands for one literal quote; ++i consumes the second one
        // so that it does not close the quotes.
        if (ch == u'"' && quoted && i + 1 < line.size() && line[i + 1] == u'"')
            fields.last() += line[++i];
        else if (ch == u'"')
            quoted = !quoted;
        else if (ch == u';' && !quoted)
            fields << QString();
        else
            fields.last() += ch;
    }
    return fields;
}

} // namespace

class TestExportPaste : public QObject
{
    Q_OBJECT
private slots:
    void pastedCellsAreTheTable_data();
    void pastedCellsAreTheTable();
};

// Each row names a shipped season file that the harness opens.
void TestExportPaste::pastedCellsAreTheTable_data()
{
    QTest::addColumn<QString>("season");
    QTest::newRow("goal difference, three points") << "Liga2009.10";
    QTest::newRow("goal quotient, two points") << "Liga1965.66";
}

void TestExportPaste::pastedCellsAreTheTable()
{
    QFETCH(QString, season);
    // The conversion needs soffice on the path; without it the test skips instead of failing.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("no spreadsheet (soffice) installed: pasting the copied table is not tested");
    MainWindowHarness h(season, {season});
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    // Ctrl+C goes to the focused widget, or to the window if nothing has focus; the window must be
    // active first so that the key reaches it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : h.window.get(),
                    Qt::Key_C, Qt::ControlModifier);
    const QString html = QApplication::clipboard()->mimeData()->html();
    // The clipboard must hold an HTML table before the slow conversion is worth starting.
    QVERIFY(html.contains(QStringLiteral("<table>")));

    const QString source = h.dir.filePath(QStringLiteral("kopiert.html"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    file.close();
    QProcess office;
    // The user installation points into the temporary directory, so the run starts from a fresh
    // profile. The HTML (StarCalc) filter reads the file as a spreadsheet, not as a text document.
    office.start(soffice, {QStringLiteral("--headless"),
                           QStringLiteral("-env:UserInstallation=file://") + h.dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--infilter=HTML (StarCalc)"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76"),
                           QStringLiteral("--outdir"), h.dir.path(), source});
    QVERIFY(office.waitForFinished(600000));
    QFile converted(h.dir.filePath(QStringLiteral("kopiert.csv")));
    // If no CSV appeared, the office suite's stderr becomes the failure message.
    QVERIFY2(converted.open(QIODevice::ReadOnly), office.readAllStandardError().constData());
    QStringList lines = QString::fromUtf8(converted.readAll()).split(QLatin1Char('\n'));
    // Trailing blank lines are dropped so that the line count compares exactly with header plus
    // rows.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    const Season& s = h.state.season;
    // The expected cells come from the export code on the same season and matchday range the
    // window shows.
    const ExportTable table = standingsExport(s, computeTable(s, h.state.firstMatchday, h.state.shownMatchday, TableMode::Overall));
    QCOMPARE(lines.size(), qsizetype(table.rows.size() + 1));
    QStringList headers;
    for (const ExportColumn& column : table.columns)
        headers << column.header;
    QCOMPARE(csvFields(lines[0].trimmed()), headers);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        QStringList cells;
        for (const ExportCell& cell : table.rows[r])
            cells << (cell.number.isEmpty() ? cell.text.trimmed() : cell.number);
        QCOMPARE(csvFields(lines[qsizetype(r) + 1].trimmed()), cells);
    }
}

QTEST_MAIN(TestExportPaste)
#include "tst_exportpaste.moc"
