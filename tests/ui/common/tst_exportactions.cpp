// "Exportieren …" (Ctrl+E) and Ctrl+C in every window that shows a table:
// the file the save dialog names holds the format of its extension, the
// clipboard the table as tab-separated text and as HTML, both are the
// bytes torvio-cli prints for the same table, and every row of them stands
// in the window as it is shown.

#include "export/SeasonExports.h"
#include "standings/Table.h"
#include "stats/alltime/Catalogue.h"
#include "ui/main/PlanPage.h"
#include "ui/results/FixtureListWindow.h"
#include "ui/results/ResultsWindow.h"
#include "ui/stats/AllTimeWindow.h"
#include "ui/stats/SeasonStatsWindow.h"

#include "common/CliRun.h"
#include "common/Seasons.h"
#include "common/ShownExport.h"
#include "support/MainWindowHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

using namespace torvio;

namespace {

// The shipped season that every case opens, both in the window's state and as the last argument of
// the command-line call that the export is compared with.
const QString kSeason = QStringLiteral("Liga2009.10");
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");

// One window opened on a season, and what it should export: the arguments
// of the command-line call that prints the same table, or else the table.
struct Case
{
    // Each case owns its own harness, so state, settings, dialogs and folder are fresh per row;
    // declared before window, so members are destroyed in reverse order and the window goes first,
    // while what it was given still exists.
    std::unique_ptr<MainWindowHarness> context = std::make_unique<MainWindowHarness>();
    std::unique_ptr<QWidget> window;
    QStringList cli;
    std::function<ExportTable()> table;
    QWidget* focus = nullptr; // where the keys go; else where the window puts the focus
    QWidget* shownIn = nullptr; // the list, grid or text that shows the table

    // The bytes a correct export holds for one format: from the table function when one is set,
    // else the standard output of the command-line call with "--format" and the format's name
    // appended, so the command runs again for each format asked for.
    QByteArray expected(ExportFormat format) const
    {
        // A set table wins over cli: the form-curve case fills both, and its expected bytes come
        // from the table.
        if (table)
            return exportBytes(table(), format);
        return runCli(cli + QStringList{QStringLiteral("--format"), exportFormatName(format)})
            .out.toUtf8();
    }
};

// Dispatches on the row's window name: names starting with "main" build the full main window
// through the harness and return early, "results…", "fixtures" and "seasonstat…" build their
// window on the harness's state, and any other name opens the all-time window; each branch sets
// cli or table.
Case openCase(const QString& name)
{
    Case c;
    UiContext& u = *c.context;
    u.state.season = shippedSeason(kSeason);
    // The "--data folder season" arguments that every season command below starts with.
    const QStringList season{QStringLiteral("--data"), kData, kSeason};
    if (name.startsWith(QLatin1String("main"))) {
        MainWindowHarness& h = *c.context;
        // The main window takes its season from the settings, so the file is copied into the
        // harness folder and named there before start.
        h.copyIn({kSeason});
        h.settings->setText(SettingKey::Saison, kSeason);
        h.start();
        const bool plan = name.endsWith(QLatin1String("plan"));
        const bool form = name.endsWith(QLatin1String("form"));
        // Tab 4 shows the plan, tab 3 the form curves, tab 0 the table.
        h.window->tabs()->setCurrentIndex(plan ? 4 : form ? 3 : 0);
        c.shownIn = h.window->tabs()->currentWidget()->findChild<QTreeWidget*>();
        // "--to" limits the table to the matchday the window shows, so the call prints the
        // standings on screen.
        c.cli = plan ? QStringList{QStringLiteral("plan")} + season
                     : QStringList{QStringLiteral("table")} + season +
                           QStringList{QStringLiteral("--to"), QString::number(h.state.shownMatchday)};
        if (form) {
            const AppState& state = h.state;
            // Captures the state by reference and reads the matchday range only when expected
            // runs; the state lives in the harness behind the unique_ptr, so the reference holds
            // after the Case is moved out.
            c.table = [&state] {
                return formCurveExport(state.season, computeTable(state.season, state.firstMatchday,
                                                                  state.shownMatchday,
                                                                  TableMode::Overall));
            };
        }
        // Takes the window out of the harness so the case owns it as it does the other windows.
        c.window.reset(h.window.release());
        return c;
    }
    if (name.startsWith(QLatin1String("results"))) {
        const auto tab = name.endsWith(QLatin1String("cross"))  ? ResultsWindow::CrossTable
                         : name.endsWith(QLatin1String("team")) ? ResultsWindow::Team
                                                                : ResultsWindow::Matchdays;
        auto* w = new ResultsWindow(u.state, *u.settings, u.dialogs, tab);
        // Slider at matchday 7 and chooser entry 3; the table functions below use matchday 7 and
        // club 4 to match them.
        w->slider()->setValue(7);
        w->teamChooser()->setCurrentIndex(3);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted by hand.
        emit w->teamChooser()->activated(3); // as a choice of the user shows the club's games
        // s refers into the harness's state, so the lambdas that capture it stay valid after
        // openCase returns.
        const Season& s = u.state.season;
        if (tab == ResultsWindow::CrossTable) {
            c.cli = QStringList{QStringLiteral("crosstable")} + season;
            c.shownIn = w->crossTable();
        } else if (tab == ResultsWindow::Team) {
            c.table = [&s] { return teamResultsExport(s, 4); };
            c.shownIn = w->teamView();
        } else {
            c.table = [&s] { return matchdayResultsExport(s, 7); };
            c.shownIn = w->matchdayView();
        }
        c.window.reset(w);
    } else if (name == QLatin1String("fixtures")) {
        auto* w = new FixtureListWindow(u.state, *u.settings, u.dialogs);
        // Second half with short names is built; these are the choices the "--half 2 --short" call
        // repeats.
        w->option(2)->setChecked(true);
        w->longNames()->setChecked(false);
        w->buildFixtureList();
        // Choices not yet applied change neither the text nor the export.
        w->option(1)->setChecked(true);
        w->longNames()->setChecked(true);
        c.shownIn = w->text();
        // The text box keeps Ctrl+C for its selection.
        c.focus = w->longNames();
        c.cli = QStringList{QStringLiteral("fixtures")} + season +
                QStringList{QStringLiteral("--half"), QStringLiteral("2"), QStringLiteral("--short")};
        c.window.reset(w);
    } else if (name.startsWith(QLatin1String("seasonstat"))) {
        // "seasonstat" a list, "seasonstat COMMAND" a report
        const QString command = name.section(QLatin1Char(' '), 1);
        const bool placements = command == QLatin1String("placements");
        if (placements) // the window opens the placements on the favourite
            u.state.season.favouriteShort = QStringLiteral("FCB");
        auto* w = new SeasonStatsWindow(u.state, *u.settings, u.dialogs);
        // With no command the window shows "no-defeat", the same statistic the cli names
        // explicitly.
        w->perform(command.isEmpty() ? QStringLiteral("no-defeat") : command);
        if (command.isEmpty()) {
            // A list with the focus copies the whole table, not its current row.
            w->listView()->setCurrentItem(w->listView()->topLevelItem(1));
            c.focus = w->listView();
            c.shownIn = w->listView();
        } else {
            // As with the fixture list, the keys go to a button rather than the text box.
            c.focus = w->findChild<QPushButton*>(QStringLiteral("cmdBeenden"));
            // The placements report is shown in a grid, every other report in the text box.
            c.shownIn = placements ? static_cast<QWidget*>(w->placementGrid()) : w->textBox();
        }
        c.cli = QStringList{QStringLiteral("seasonstat")} + season +
                QStringList{command.isEmpty() ? QStringLiteral("no-defeat") : command};
        if (placements)
            c.cli << QStringLiteral("--team") << QStringLiteral("FCB");
        c.window.reset(w);
    } else {
        u.state.dataFolder = DataFolder(kData);
        auto* w = new AllTimeWindow(u.state, *u.settings, u.dialogs);
        // A fixed date for the window; the call takes its "--last-year" from the window, so both
        // cover the same years.
        w->setToday(QDate(2026, 3, 1));
        w->chooseKind(48);
        c.cli = {QStringLiteral("alltime"), QStringLiteral("--data"), kData, QStringLiteral("48"),
                 QStringLiteral("--last-year"), QString::number(w->lastYear())};
        c.window.reset(w);
    }
    c.window->show();
    return c;
}

void pressOn(const Case& c, Qt::Key key)
{
    QWidget* window = c.window.get();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus is set only after the window is active, since it lands only in an active window.
    if (c.focus)
        c.focus->setFocus();
    // Without any focused widget the keys go to the window itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key, Qt::ControlModifier);
}

// The lines a list, grid or text shows, cell after cell.
QStringList shownLines(QWidget* widget)
{
    // One string per row, cells joined by spaces and hidden columns left out; a widget that is
    // none of the three kinds gives an empty list.
    QStringList lines;
    if (auto* list = qobject_cast<QTreeWidget*>(widget)) {
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                if (!list->isColumnHidden(c))
                    cells << list->topLevelItem(r)->text(c);
            lines << cells.join(QLatin1Char(' '));
        }
    } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells; // the row's own header first (the places of the placements)
            if (grid->verticalHeaderItem(r))
                cells << grid->verticalHeaderItem(r)->text();
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c) && !grid->isColumnHidden(c))
                    cells << grid->item(r, c)->text();
            lines << cells.join(QLatin1Char(' '));
        }
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        // A game of the fixture list under the heading of its matchday.
        QString heading;
        // Each line is prefixed with the last heading seen: "1. Spieltag" followed by "A - B 1:0"
        // gives "1. Spieltag A - B 1:0"; lines before any heading get only a leading space.
        for (const QString& line : text->toPlainText().split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral(". Spieltag")))
                heading = line;
            lines << heading + QLatin1Char(' ') + line;
        }
    }
    return lines;
}

// The clipboard's HTML carries no caption, so each caption line of the file export, newline
// included, is removed before comparing; only captions without inner tags match.
QString withoutCaption(QString html)
{
    static const QRegularExpression caption(QStringLiteral("<caption>[^<]*</caption>\n"));
    return html.remove(caption);
}

} // namespace

class TestExportActions : public QObject
{
    Q_OBJECT
private slots:
    void exportAndCopy_data();
    void exportAndCopy();
    void cancelWritesNothing();
};

// The extension of file picks the format through exportFormatOfPath; window selects the branch of
// openCase.
void TestExportActions::exportAndCopy_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    QTest::newRow("main window table, CSV") << "main" << "Tabelle.csv";
    QTest::newRow("main window plan, HTML") << "main plan" << "Plan.html";
    QTest::newRow("main window form curves, CSV") << "main form" << "Form.csv";
    QTest::newRow("matchday results, TSV") << "results" << "Spieltag.tsv";
    QTest::newRow("a club's results, CSV") << "results team" << "Verein.csv";
    QTest::newRow("cross table, HTML") << "results cross" << "Kreuztabelle.html";
    QTest::newRow("fixture list, CSV") << "fixtures" << "Spielplan.csv";
    QTest::newRow("season statistic, HTML") << "seasonstat" << "Serie.html";
    QTest::newRow("goals per matchday, CSV") << "seasonstat goals-per-matchday" << "Tore.csv";
    QTest::newRow("result frequencies, HTML") << "seasonstat result-frequency" << "Haeufig.html";
    QTest::newRow("highest-scoring games, TSV") << "seasonstat highest-scoring" << "Spiele.tsv";
    QTest::newRow("placements, HTML") << "seasonstat placements" << "Platz.html";
    QTest::newRow("league membership, CSV") << "alltime" << "Zugehoerigkeit.csv";
}

void TestExportActions::exportAndCopy()
{
    QFETCH(QString, window);
    QFETCH(QString, file);
    Case c = openCase(window);
    ScriptedDialogs& dialogs = c.context->dialogs;
    const QString path = c.context->dir.filePath(file);
    // Queued before the keys, as the scripted save dialog answers with the next path in the queue.
    dialogs.files.enqueue(path);
    pressOn(c, Qt::Key_E);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().kind, QStringLiteral("save"));
    // Exactly one save dialog, offering the shared export filters.
    QCOMPARE(dialogs.lastFilter, exportFilters());
    if (window.endsWith(QLatin1String("placements"))) // named after its club
        QVERIFY2(dialogs.lastFolder.contains(c.context->state.season.favouriteLong().trimmed()),
                 qPrintable(dialogs.lastFolder));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), c.expected(exportFormatOfPath(path)));
    // replace changes window in place, after its last other use: "seasonstat goals-per-matchday"
    // becomes "export-seasonstat-goals-per-matchday".
    saveShot(*c.window, QStringLiteral("export-") + window.replace(QLatin1Char(' '), QLatin1Char('-')));

    // Cleared first, so a copy left from another row cannot pass.
    QApplication::clipboard()->clear();
    pressOn(c, Qt::Key_C);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml());
    // Ctrl+C puts the TSV bytes as text and the HTML bytes as HTML, both from the same expected
    // source as the file.
    QCOMPARE(copied->text(), QString::fromUtf8(c.expected(ExportFormat::Tsv)));
    QCOMPARE(copied->html(), withoutCaption(QString::fromUtf8(c.expected(ExportFormat::Html))));

    if (!c.shownIn)
        return; // the membership grid marks what the file writes out
    std::vector<QStringList> rows;
    // Rows of the copied TSV, empty lines skipped and cells split on tabs; an empty result from
    // rowsNotShown means every row was found among the shown lines.
    for (const QString& line : copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.push_back(line.split(QLatin1Char('\t')));
    const QString missing = rowsNotShown(shownLines(c.shownIn), rows);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// No path is queued, so the scripted save dialog has nothing to answer with, and the harness
// folder must then hold no CSV, HTML or TSV file.
void TestExportActions::cancelWritesNothing()
{
    Case c = openCase(QStringLiteral("results"));
    pressOn(c, Qt::Key_E);
    QCOMPARE(c.context->dialogs.shown.size(), 1);
    const QStringList exports{QStringLiteral("*.csv"), QStringLiteral("*.html"), QStringLiteral("*.tsv")};
    QVERIFY(QDir(c.context->dir.path()).entryList(exports, QDir::Files).isEmpty());
}

// QTEST_MAIN with QApplication included runs the tests under a widget application, which the
// windows and the clipboard need.
QTEST_MAIN(TestExportActions)
#include "tst_exportactions.moc"
