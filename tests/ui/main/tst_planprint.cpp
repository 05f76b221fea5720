/*
 * Prints a matchday plan to A4 portrait PDFs and checks their text with the external pdftotext
 * tool. It also checks where the plan's heading columns fall on a laid-out line. The path runs
 * from fixtureSeason through computeTable and buildMatchdayPlan to renderStyledText, which fills a
 * QTextDocument set in a 9-point fixed-pitch font. printToPdf then hands it to printDocument, and
 * pdfLines reads the result back as collapsed lines.
 */
#include "common/Seasons.h"
#include "richtext/StyledDocument.h"
#include "standings/MatchdayPlan.h"
#include "ui/common/Fonts.h"
#include "ui/common/Printing.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>

using namespace torvio;

namespace {

// Turns every run of whitespace into one blank and trims the ends, so spacing from the PDF layout
// and from the document compare equal; for example, "  A   B " becomes "A B".
QString collapsed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The lines of a PDF's text, each with its blanks collapsed.
QStringList pdfLines(const QString& pdf)
{
    // Runs pdftotext with -layout and "-" so the text arrives on standard output. After 30 seconds
    // without finishing, it returns an empty list, and every contains check on it then fails.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        lines << collapsed(line);
    return lines;
}

// Prints to a high-resolution PDF file on A4 portrait. wholeLines is passed on to printDocument
// unchanged.
void printToPdf(const QTextDocument& doc, const QString& pdf, const QTextCursor& selection,
                bool wholeLines)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printDocument(doc, printer, selection, wholeLines);
}

} // namespace

// The matchday plan is fixed-width text wider than an A4 portrait page at the
// window's font: printed, its widest line must stand whole on one line.
class TestPlanPrint : public QObject
{
    Q_OBJECT
private slots:
    void widestLineIsWhole_data()
    {
        QTest::addColumn<bool>("selectionOnly");
        QTest::newRow("whole plan") << false;
        QTest::newRow("selection") << true;
    }

    // Skips when pdftotext is not on the path, since the PDF text cannot be read without it.
    void widestLineIsWhole()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(bool, selectionOnly);
        const Season s = fixtureSeason(QStringLiteral("Liga1968.69"));
        const Table t = computeTable(s, 1, 4, TableMode::Overall);
        QTextDocument doc;
        doc.setDefaultFont(fixedPitchFont(9));
        renderStyledText(buildMatchdayPlan(s, t, kickOffList(s)), doc);

        // the table and the games with their result and tip boxes
        QTextCursor selection;
        // Starting at block 0, sixteen NextBlock moves leave the cursor at the start of block 16,
        // so the selection covers blocks 0 to 15 whole. That is why lastLine is 15.
        if (selectionOnly) {
            selection = QTextCursor(&doc);
            selection.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 16);
        }
        const int lastLine = selectionOnly ? 15 : doc.blockCount() - 1;
        QStringList wanted;
        QString widest;
        int widestSize = 0;
        // Keeps each non-blank line up to lastLine in collapsed form. The widest line is chosen by
        // its raw length, before collapsing.
        for (QTextBlock b = doc.begin(); b.isValid() && b.blockNumber() <= lastLine; b = b.next()) {
            if (collapsed(b.text()).isEmpty())
                continue;
            wanted << collapsed(b.text());
            if (b.text().size() > widestSize) {
                widestSize = int(b.text().size());
                widest = collapsed(b.text());
            }
        }
        QVERIFY(widestSize >= 99); // a table line with the away block

        QTemporaryDir dir;
        // printed as it is, the plan is cut or wrapped: the fixture shows the fault
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        printToPdf(doc, plain, selection, false);
        // Printed without whole lines, the widest line must not appear whole in the PDF, so the
        // fixture shows the difference.
        QVERIFY(!pdfLines(plain).contains(widest));

        const QString fitted = dir.filePath(QStringLiteral("fitted.pdf"));
        printToPdf(doc, fitted, selection, true);
        const QStringList lines = pdfLines(fitted);
        // In the fitted print every wanted line must appear as one whole PDF line, and the message
        // lists the PDF text when one is missing.
        for (const QString& line : wanted)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n--- PDF:\n") +
                                                      lines.join(QLatin1Char('\n'))));
        // When TORVIO_SHOTS names a folder, the fitted PDF is copied there under a name that
        // depends on the data row.
        const QString shots = qEnvironmentVariable("TORVIO_SHOTS");
        if (!shots.isEmpty())
            QFile::copy(fitted, shots + (selectionOnly ? QStringLiteral("/plan-selection.pdf")
                                                       : QStringLiteral("/plan.pdf")));
    }

    // On paper "Ergebnis   | Tipp |" stands over the boxes of the games: its
    // bars at the x of the games' bars, "Ergebnis" where the result box opens.
    void matchdayHeadingOverItsBoxes()
    {
        const Season s = fixtureSeason(QStringLiteral("Liga1968.69"));
        QTextDocument doc;
        doc.setDefaultFont(fixedPitchFont(9));
        renderStyledText(buildMatchdayPlan(s, computeTable(s, 1, 4, TableMode::Overall), kickOffList(s)), doc);
        doc.documentLayout(); // lays the blocks out
        QTextBlock heading, game;
        // heading ends as the last block containing "Ergebnis", and game is the first block that
        // ends with empty result and tip boxes.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (b.text().contains(QStringLiteral("Ergebnis")))
                heading = b;
            if (!game.isValid() && b.text().endsWith(QStringLiteral("|     :     |      |")))
                game = b;
        }
        QVERIFY(heading.isValid() && game.isValid());
        // Returns the x of a text position in the block's first laid-out line, so equal values
        // mean the two blocks line up on the page.
        auto x = [](const QTextBlock& b, int at) { return b.layout()->lineAt(0).cursorToX(at); };
        const QString h = heading.text();
        const QString g = game.text();
        // The result bar is the first '|' at or after index 20 of the game line. "Ergebnis" must
        // start just after it, and the heading's first and last bars must match the game's next
        // bar and last bar.
        const int resultBar = int(g.indexOf(QLatin1Char('|'), 20));
        QCOMPARE(x(heading, int(h.indexOf(QStringLiteral("Ergebnis")))), x(game, resultBar + 1));
        QCOMPARE(x(heading, int(h.indexOf(QLatin1Char('|')))), x(game, int(g.indexOf(QLatin1Char('|'), resultBar + 1))));
        QCOMPARE(x(heading, int(h.lastIndexOf(QLatin1Char('|')))), x(game, int(g.lastIndexOf(QLatin1Char('|')))));
    }
};

QTEST_MAIN(TestPlanPrint)
#include "tst_planprint.moc"
