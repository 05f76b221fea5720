/*
 * Tests the results window on shipped seasons, trimmed where needed by dropping the results after
 * a given matchday. It covers the matchday tab with its linked box and slider, the team tab, and
 * the cross table, both on screen and in print. Printing goes through printGrid into a PDF.
 * pdftotext then turns the PDF back into page text and word boxes, so the layout is judged from
 * the printed page; those checks are skipped when the tool is absent.
 */
#include "common/Seasons.h"
#include "common/UiContext.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/GridPrinting.h"
#include "support/ScriptedDialogs.h"
#include "ui/results/ResultsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>

#include <algorithm>
#include <QLabel>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/Shots.h"
#include <QTreeWidget>

#include <memory>

using namespace torvio;

namespace {

struct Harness : UiContext
{
    std::unique_ptr<ResultsWindow> window;

    // The optional change edits the season before the window is built, so the window opens on the
    // altered data. tab picks the page it opens on.
    Harness(const QString& file, ResultsWindow::Tab tab, const std::function<void(Season&)>& change = {})
    {
        state.season = shippedSeason(file);
        if (change)
            change(state.season);
        window = std::make_unique<ResultsWindow>(state, *settings, dialogs, tab);
        window->show();
    }
    void shot(const QString& name) const { saveShot(*window, name); }
};

// Empties every result from matchday keep+1 onwards. keep 0 leaves no results at all, and a keep
// at or beyond the last matchday changes nothing.
void keepResultsUpTo(Season& s, int keep)
{
    for (int m = keep + 1; m <= s.matchdayCount(); ++m)
        for (int g = 1; g <= s.gamesPerMatchday(); ++g)
            s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
}

// The text pdftotext extracts, one entry per page; empty when it is missing.
QStringList pdfPages(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    // -layout keeps the physical placement of text, so columns stay recognisable; - sends the text
    // to standard output.
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    // Pages are split at form feeds, and a blank piece after the last one is dropped so only real
    // pages count.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words pdftotext finds on the first page with their left and right
// edges in points; empty when it is missing.
struct PdfWord
{
    QString text;
    double left = 0;
    double right = 0;
    // yMin of the word's box, in points from the top of the page. It is used to skip the heading
    // lines.
    double top = 0;
};
QList<PdfWord> pdfWords(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    // -bbox lists each word with its box, and -l 1 stops after the first page.
    p.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    // Captures xMin, yMin and xMax plus the word's text. yMax is matched but not kept.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        // The capture order is rearranged to fit PdfWord's fields: text, left, right, top.
        words.append({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

} // namespace

class TestResultsWindow : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheLastPlayedMatchday_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("shown");
        QTest::newRow("no results") << 0 << 1;
        QTest::newRow("results to 12") << 12 << 12;
    }
    // With keep 0 the window opens on 1; with results up to 12 it opens on 12, the last played.
    // The nine rows are one per game of the 18 clubs. The first game's result is empty exactly
    // when no results are kept.
    void opensOnTheLastPlayedMatchday()
    {
        QFETCH(int, keep);
        Harness h(QStringLiteral("Liga2009.10"), ResultsWindow::Matchdays, [keep](Season& s) { keepResultsUpTo(s, keep); });
        QTEST(h.window->upDown()->value(), "shown");
        QCOMPARE(h.window->slider()->value(), h.window->upDown()->value());
        QCOMPARE(h.window->matchdayView()->topLevelItemCount(), 9);
        QCOMPARE(h.window->matchdayView()->topLevelItem(0)->text(2).isEmpty(), keep == 0);
        QVERIFY(!h.window->printButton()->isVisible());
    }

    // With Wolfsburg as favourite, matchday 1 bolds the home column and selects the row. On 18,
    // the mirror, the bold moves to the away column.
    void matchdayLabelsAndFavourite()
    {
        Harness h(QStringLiteral("Liga2009.10"), ResultsWindow::Matchdays, [](Season& s) { s.favouriteShort = QStringLiteral("WOB"); });
        h.window->upDown()->setValue(1); // Wolfsburg at home against Stuttgart
        QCOMPARE(h.window->numberLabel()->text(), QStringLiteral("1. Spieltag"));
        QCOMPARE(h.window->dateLabel()->text(), QStringLiteral("08.08.2009"));
        QCOMPARE(h.window->weekdayLabel()->text(), QStringLiteral("Samstag"));
        QTreeWidgetItem* first = h.window->matchdayView()->topLevelItem(0);
        QVERIFY(first->font(0).bold() && first->isSelected());
        QVERIFY(!first->font(1).bold());
        h.window->slider()->setValue(18); // the mirror: Wolfsburg away
        QCOMPARE(h.window->upDown()->value(), 18);
        first = h.window->matchdayView()->topLevelItem(0);
        QVERIFY(first->font(1).bold() && first->isSelected());
        h.shot(QStringLiteral("results-matchday"));
        // both controls reach 2n − 2 and stop there
        h.window->upDown()->setValue(40);
        // The box's 40 is clamped to 34, and the slider follows. The slider's 0 is clamped to 1 on
        // the box.
        QCOMPARE(h.window->slider()->value(), 34);
        QCOMPARE(h.window->numberLabel()->text(), QStringLiteral("34. Spieltag"));
        h.window->slider()->setValue(0);
        QCOMPARE(h.window->upDown()->value(), 1);
        // the favourite's games open on tab 1
        QCOMPARE(h.window->teamView()->topLevelItemCount(), 34);
    }

    // Matchday 20 is given the text Datum as its date, which stops the team list at 19 rows.
    void teamTab()
    {
        Harness h(QStringLiteral("Liga2009.10"), ResultsWindow::Team, [](Season& s) { s.setMatchdayDate(20, QStringLiteral("Datum")); });
        QCOMPARE(h.window->tabs()->currentIndex(), 1);
        QCOMPARE(h.window->teamView()->topLevelItemCount(), 0); // no favourite
        QComboBox* chooser = h.window->teamChooser();
        QCOMPARE(chooser->count(), 18);
        QCOMPARE(chooser->currentText(), QString());
        QCOMPARE(chooser->placeholderText(), QStringLiteral("Mannschaft wählen"));
        for (int i = 0; i < 2; ++i) { // the same club twice lists its games once
            // Choosing club 18 twice through activated must add neither chooser entries nor
            // duplicate rows.
            chooser->setCurrentIndex(17);
            emit chooser->activated(17);
        }
        QCOMPARE(chooser->count(), 18);
        QCOMPARE(h.window->teamView()->topLevelItemCount(), 19); // stops before undated matchday 20
        QTreeWidgetItem* row = h.window->teamView()->topLevelItem(0);
        // The chosen club stands in the bold column, 1 at home or 2 away, so the bold font locates
        // its name.
        const int bold = row->font(1).bold() ? 1 : 2;
        QCOMPARE(row->text(bold), h.state.season.team(18).longName);
        h.shot(QStringLiteral("results-team"));
    }

    void crossTableCells_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        // size is the count of rows: one header row plus the grid's clubs. 16 clubs still get the
        // 18-club grid of 19 rows.
        QTest::newRow("16 clubs keep the 18-club grid") << "Liga1963.64" << 19;
        QTest::newRow("18 clubs") << "Liga2025.26" << 19;
        QTest::newRow("20 clubs get room") << "Liga1991.92" << 21;
    }
    void crossTableCells()
    {
        QFETCH(QString, file);
        Harness h(file, ResultsWindow::CrossTable);
        QTableWidget* grid = h.window->crossTable();
        QTEST(grid->rowCount(), "size");
        QVERIFY(h.window->printButton()->isVisible());
        const Season& s = h.state.season;
        // The corner cell shows BL-Saison and the season part of the file name, after its first
        // four characters.
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("BL-Saison ") + file.mid(4));
        QCOMPARE(grid->item(1, 0)->text(), s.team(1).longName);
        QCOMPARE(grid->item(0, 2)->text(), s.team(2).shortName);
        // a game without result shows its date (or "Datum" while it has none)
        if (s.result(1, 2).isEmpty())
            QVERIFY2(QRegularExpression(QStringLiteral("^(\\d\\d\\.\\d\\d\\.\\d{4}|Datum)$"))
                         .match(grid->item(1, 2)->text())
                         .hasMatch(),
                     qPrintable(grid->item(1, 2)->text()));
        else
            QCOMPARE(grid->item(1, 2)->text(), s.result(1, 2));
        // A played game's cell is light yellow.
        if (!s.result(1, 2).isEmpty())
            QCOMPARE(grid->item(1, 2)->background().color(), QColor(255, 255, 192));
        QVERIFY(grid->item(1, 2)->toolTip().contains(QStringLiteral(". Spieltag am  ")));
        // The diagonal cell, a club against itself, has no tooltip.
        QVERIFY(grid->item(1, 1)->toolTip().isEmpty());
        // The print button shows only on the cross-table tab.
        h.window->tabs()->setCurrentIndex(0);
        QVERIFY(!h.window->printButton()->isVisible());
        if (file == QLatin1String("Liga2025.26")) {
            h.window->tabs()->setCurrentIndex(2);
            h.shot(QStringLiteral("results-cross"));
        }
    }

    void printingTheCrossTable()
    {
        // Keeping results only up to matchday 20 makes later games print as dates.
        Harness h(QStringLiteral("Liga2009.10"), ResultsWindow::CrossTable,
                  [](Season& s) { keepResultsUpTo(s, 20); });
        const QString pdf = h.dir.filePath(QStringLiteral("cross.pdf"));
        // no printer here: the window offers a PDF file instead
        h.dialogs.answers.enqueue(true);
        h.dialogs.files.enqueue(pdf);
        QTest::mouseClick(h.window->printButton(), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        // TORVIO_SHOTS, when set, names a folder that receives a copy of the PDF.
        if (const QString shots = qEnvironmentVariable("TORVIO_SHOTS"); !shots.isEmpty())
            QFile::copy(pdf, shots + QStringLiteral("/cross-table.pdf"));
        const QStringList pages = pdfPages(pdf);
        if (pages.isEmpty())
            QSKIP("pdftotext is not installed");
        // The printed date is today's, in the dd.MM.yyyy form, on every page.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        for (const QString& page : pages) {
            // pdftotext folds runs of blanks into one
            QVERIFY2(page.simplified().contains(QStringLiteral("Kreuztabelle Fußball-Bundesliga Saison 2009.10")), qPrintable(page.left(300)));
            QVERIFY(page.contains(today));
        }
        QVERIFY(pages.first().contains(QStringLiteral("BL-Saison 2009.10")));
    }

    // On paper every date and name stands whole in its cell: no word runs
    // past the right edge of the column it starts in.
    void printedCellsHoldTheirTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("dates and Bayer 04 Leverkusen") << "Liga2009.10";
        QTest::newRow("20 clubs") << "Liga1991.92";
    }
    // Prints straight through printGrid with a default layout. Each word's box is then checked
    // against column edges recomputed from the grid's widths, scaled to the printable width.
    void printedCellsHoldTheirTexts()
    {
        QFETCH(QString, file);
        Harness h(file, ResultsWindow::CrossTable, [](Season& s) { keepResultsUpTo(s, 20); });
        const QTableWidget& grid = *h.window->crossTable();
        const QString pdf = h.dir.filePath(QStringLiteral("cross.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        GridPrintLayout layout;
        QVERIFY(printGrid(grid, printer, layout) >= 1);
        const QList<PdfWord> words = pdfWords(pdf);
        if (words.isEmpty())
            QSKIP("pdftotext is not installed");
        // The columns on the landscape page (points), between the margins.
        const double mm = 72 / 25.4;
        const double pageWidth = printer.pageLayout().fullRect(QPageLayout::Point).width();
        const double left = layout.leftMm * mm;
        const double right = pageWidth - layout.rightMm * mm;
        double gridWidth = 0;
        for (int c = 0; c < grid.columnCount(); ++c)
            gridWidth += grid.columnWidth(c);
        // edges[c] is the left edge of column c, so the list runs from the left margin to the
        // right one. For example, widths 100 and 300 on 400 points of paper give left, left+100
        // and left+400.
        QList<double> edges{left};
        for (int c = 0; c < grid.columnCount(); ++c)
            edges << edges.last() + grid.columnWidth(c) * (right - left) / gridWidth;
        int dates = 0;
        for (const PdfWord& w : words) {
            if (w.top < 20 * mm) // the title and date lines
                continue;
            // upper_bound gives the first edge right of the word's left side, and that edge closes
            // the column the word starts in. Index 0 or one past the end means the word lies
            // outside the grid.
            const auto column = std::upper_bound(edges.begin(), edges.end(), w.left) - edges.begin();
            QVERIFY2(column >= 1 && column < edges.size(), qPrintable(w.text));
            // Half a point of slack allows for rounding in the printed boxes.
            QVERIFY2(w.right <= edges[column] + 0.5,
                     qPrintable(QStringLiteral("%1 runs %2 pt past its cell").arg(w.text).arg(w.right - edges[column])));
            dates += QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(w.text).hasMatch();
        }
        // More than 20 words in date form shows that the dates of unplayed games were really
        // checked.
        QVERIFY(dates > 20);
    }

    // Prints with many set to 0, 3 and 40. Each run must come out landscape, with title and date
    // on every page. The on-screen column widths must be the same after printing as before.
    void printGridPagesAndColumns()
    {
        Harness h(QStringLiteral("Liga2009.10"), ResultsWindow::CrossTable);
        const QTableWidget& grid = *h.window->crossTable();
        QList<int> widths;
        for (int c = 0; c < grid.columnCount(); ++c)
            widths << grid.columnWidth(c);
        for (int many : {0, 3, 40}) {
            const QString pdf = h.dir.filePath(QStringLiteral("grid%1.pdf").arg(many));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            GridPrintLayout layout;
            layout.title = QStringLiteral("Titel");
            layout.date = QStringLiteral("01.02.2003");
            layout.many = many;
            QVERIFY(printGrid(grid, printer, layout) >= 1);
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
            const QStringList pages = pdfPages(pdf);
            // Without pdftotext the page checks are skipped, but the width check after the loop
            // still runs.
            if (pages.isEmpty())
                continue;
            for (const QString& page : pages)
                QVERIFY(page.contains(QStringLiteral("Titel")) && page.contains(QStringLiteral("01.02.2003")));
            // the first three columns: the corner, club 1 and club 2 only
            QCOMPARE(pages.first().contains(h.state.season.team(3).shortName), many != 3);
        }
        for (int c = 0; c < grid.columnCount(); ++c)
            QCOMPARE(grid.columnWidth(c), widths[c]);
    }

    // Every name and date stands whole in its column, and 18 clubs show
    // without scrolling where the screen has room; where it has not, the
    // view ends with a whole column and a whole row beside the scroll bars.
    void crossTableFits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("18 clubs with 1. FC Kaiserslautern") << "Liga1997.98";
        QTest::newRow("20 clubs") << "Liga1991.92";
    }

    void crossTableFits()
    {
        QFETCH(QString, file);
        Harness h(file, ResultsWindow::CrossTable, [](Season& s) { keepResultsUpTo(s, 3); });
        const QTableWidget& grid = *h.window->crossTable();
        // Column widths settle only once the window is exposed and pending events have run.
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QApplication::processEvents();
        saveShot(*h.window, QStringLiteral("cross-") + file);
        for (int r = 1; r < grid.rowCount(); ++r) {
            for (int c = 0; c < grid.columnCount(); ++c) {
                const QTableWidgetItem* item = grid.item(r, c);
                if (!item || item->text().isEmpty())
                    continue;
                // Each non-empty cell below the header is measured in its own font, bold in the
                // name column 0, and must be narrower than its column.
                QFont font = item->font();
                font.setBold(c == 0 || font.bold());
                QVERIFY2(QFontMetrics(font).horizontalAdvance(item->text()) < grid.columnWidth(c),
                         qPrintable(item->text()));
            }
        }
        int width = 0;
        for (int c = 0; c < grid.columnCount(); ++c)
            width += grid.columnWidth(c);
        // room is the screen's available width less 60 pixels.
        const int room = h.window->screen()->availableGeometry().width() - 60;
        // For 18 clubs the whole grid must be visible when the screen has room. Otherwise the
        // grid's minimum width must exceed the room less one club column and the vertical scroll
        // bar.
        if (h.state.season.teamCount() == 18) {
            // on a screen with room for it (the test screen may be smaller)
            if (room >= width + 2 * grid.frameWidth())
                QVERIFY(grid.viewport()->width() >= width);
            else
                QVERIFY(grid.minimumWidth() > room - grid.columnWidth(1) - grid.verticalScrollBar()->sizeHint().width());
        }
        // No cell stands cut at the right or bottom edge of the view (the
        // layout may leave a sliver of the next one).
        auto endsWhole = [](int viewport, int count, const std::function<int(int)>& size) {
            // Counts the columns or rows that fit whole from the first one on. The view passes
            // when all of them fit, or at most 4 pixels remain after the last whole one. For
            // example, a viewport of 100 with five sizes of 30 fits three, leaves 10 and fails.
            int edge = 0;
            int whole = 0;
            for (; whole < count && edge + size(whole) <= viewport; ++whole)
                edge += size(whole);
            return whole == count || viewport - edge <= 4;
        };
        QVERIFY(endsWhole(grid.viewport()->width(), grid.columnCount(),
                          [&](int c) { return grid.columnWidth(c); }));
        QVERIFY(endsWhole(grid.viewport()->height(), grid.rowCount(),
                          [&](int r) { return grid.rowHeight(r); }));
    }

    // A bare name gets .pdf appended and is written silently. A path in a sub-folder that does not
    // exist cannot be written, and yields exactly one message naming the file.
    void pdfFallbackNamesAndErrors()
    {
        Harness h(QStringLiteral("Liga2009.10"), ResultsWindow::CrossTable);
        // a name without the extension gets ".pdf"
        h.dialogs.answers.enqueue(true);
        h.dialogs.files.enqueue(h.dir.filePath(QStringLiteral("kreuz")));
        QTest::mouseClick(h.window->printButton(), Qt::LeftButton);
        QVERIFY(QFile::exists(h.dir.filePath(QStringLiteral("kreuz.pdf"))));
        QVERIFY(h.dialogs.messages().isEmpty());
        // a file that cannot be written is reported
        h.dialogs.answers.enqueue(true);
        h.dialogs.files.enqueue(h.dir.filePath(QStringLiteral("fehlt/kreuz.pdf")));
        QTest::mouseClick(h.window->printButton(), Qt::LeftButton);
        QCOMPARE(h.dialogs.messages().size(), 1);
        QVERIFY(h.dialogs.messages().first().contains(QStringLiteral("kreuz.pdf")));
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
