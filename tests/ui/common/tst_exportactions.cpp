// "Exportieren …" (Ctrl+E) and Ctrl+C in every window that shows a table:
// the file the save dialog names holds the format of its extension, the
// clipboard the table as tab-separated text and as HTML, and both are the
// bytes torvio-cli prints for the same table.

#include "export/SeasonExports.h"
#include "stats/alltime/Catalogue.h"
#include "ui/main/PlanPage.h"
#include "ui/results/FixtureListWindow.h"
#include "ui/results/ResultsWindow.h"
#include "ui/stats/AllTimeWindow.h"
#include "ui/stats/SeasonStatsWindow.h"

#include "common/CliRun.h"
#include "common/Seasons.h"
#include "support/MainWindowHarness.h"
#include "support/ReplaceQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

using namespace torvio;

namespace {

const QString kSeason = QStringLiteral("Liga2009.10");
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");

// One window opened on a season, and what it should export: the arguments
// of the command-line call that prints the same table, or else the table.
struct Case
{
    std::unique_ptr<MainWindowHarness> context = std::make_unique<MainWindowHarness>();
    std::unique_ptr<QWidget> window;
    QStringList cli;
    std::function<ExportTable()> table;
    QWidget* focus = nullptr; // where the keys go; else where the window puts the focus

    QByteArray expected(ExportFormat format) const
    {
        if (table)
            return exportBytes(table(), format);
        return runCli(cli + QStringList{QStringLiteral("--format"), exportFormatName(format)})
            .out.toUtf8();
    }
};

Case openCase(const QString& name)
{
    Case c;
    UiContext& u = *c.context;
    u.state.season = shippedSeason(kSeason);
    const QStringList season{QStringLiteral("--data"), kData, kSeason};
    if (name.startsWith(QLatin1String("main"))) {
        MainWindowHarness& h = *c.context;
        h.copyIn({kSeason});
        h.settings->setText(SettingKey::Saison, kSeason);
        h.start();
        const bool plan = name.endsWith(QLatin1String("plan"));
        h.window->tabs()->setCurrentIndex(plan ? 4 : 0);
        c.cli = plan ? QStringList{QStringLiteral("plan")} + season
                     : QStringList{QStringLiteral("table")} + season +
                           QStringList{QStringLiteral("--to"), QString::number(h.state.shownMatchday)};
        c.window.reset(h.window.release());
        return c;
    }
    if (name.startsWith(QLatin1String("results"))) {
        const auto tab = name.endsWith(QLatin1String("cross"))  ? ResultsWindow::CrossTable
                         : name.endsWith(QLatin1String("team")) ? ResultsWindow::Team
                                                                : ResultsWindow::Matchdays;
        auto* w = new ResultsWindow(u.state, *u.settings, u.dialogs, tab);
        w->slider()->setValue(7);
        w->teamChooser()->setCurrentIndex(3);
        const Season& s = u.state.season;
        if (tab == ResultsWindow::CrossTable)
            c.cli = QStringList{QStringLiteral("crosstable")} + season;
        else if (tab == ResultsWindow::Team)
            c.table = [&s] { return teamResultsExport(s, 4); };
        else
            c.table = [&s] { return matchdayResultsExport(s, 7); };
        c.window.reset(w);
    } else if (name == QLatin1String("fixtures")) {
        auto* w = new FixtureListWindow(u.state, *u.settings, u.dialogs);
        w->option(2)->setChecked(true);
        w->longNames()->setChecked(false);
        // The text box keeps Ctrl+C for its selection.
        c.focus = w->longNames();
        c.cli = QStringList{QStringLiteral("fixtures")} + season +
                QStringList{QStringLiteral("--half"), QStringLiteral("2"), QStringLiteral("--short")};
        c.window.reset(w);
    } else if (name == QLatin1String("seasonstat")) {
        auto* w = new SeasonStatsWindow(u.state, *u.settings, u.dialogs);
        w->perform(QStringLiteral("no-defeat"));
        // A list with the focus copies the whole table, not its current row.
        w->listView()->setCurrentItem(w->listView()->topLevelItem(1));
        c.focus = w->listView();
        c.cli = QStringList{QStringLiteral("seasonstat")} + season + QStringList{QStringLiteral("no-defeat")};
        c.window.reset(w);
    } else {
        u.state.dataFolder = DataFolder(kData);
        auto* w = new AllTimeWindow(u.state, *u.settings, u.dialogs);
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
    if (c.focus)
        c.focus->setFocus();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key, Qt::ControlModifier);
}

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
    void asksBeforeReplacing_data();
    void asksBeforeReplacing();
};

void TestExportActions::exportAndCopy_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    QTest::newRow("main window table, CSV") << "main" << "Tabelle.csv";
    QTest::newRow("main window plan, HTML") << "main plan" << "Plan.html";
    QTest::newRow("matchday results, TSV") << "results" << "Spieltag.tsv";
    QTest::newRow("a club's results, CSV") << "results team" << "Verein.csv";
    QTest::newRow("cross table, HTML") << "results cross" << "Kreuztabelle.html";
    QTest::newRow("fixture list, CSV") << "fixtures" << "Spielplan.csv";
    QTest::newRow("season statistic, HTML") << "seasonstat" << "Serie.html";
    QTest::newRow("league membership, CSV") << "alltime" << "Zugehoerigkeit.csv";
}

void TestExportActions::exportAndCopy()
{
    QFETCH(QString, window);
    QFETCH(QString, file);
    Case c = openCase(window);
    ScriptedDialogs& dialogs = c.context->dialogs;
    const QString path = c.context->dir.filePath(file);
    dialogs.files.enqueue(path);
    pressOn(c, Qt::Key_E);
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown.first().kind, QStringLiteral("save"));
    QCOMPARE(dialogs.lastFilter, exportFilters());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), c.expected(exportFormatOfPath(path)));
    saveShot(*c.window, QStringLiteral("export-") + window.replace(QLatin1Char(' '), QLatin1Char('-')));

    QApplication::clipboard()->clear();
    pressOn(c, Qt::Key_C);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml());
    QCOMPARE(copied->text(), QString::fromUtf8(c.expected(ExportFormat::Tsv)));
    QCOMPARE(copied->html(), withoutCaption(QString::fromUtf8(c.expected(ExportFormat::Html))));
}

void TestExportActions::cancelWritesNothing()
{
    Case c = openCase(QStringLiteral("results"));
    pressOn(c, Qt::Key_E);
    QCOMPARE(c.context->dialogs.shown.size(), 1);
    // The proposed name says the format the dialog starts with.
    QVERIFY2(c.context->dialogs.lastFolder.endsWith(QLatin1String(".csv")),
             qPrintable(c.context->dialogs.lastFolder));
    const QStringList exports{QStringLiteral("*.csv"), QStringLiteral("*.html"), QStringLiteral("*.tsv")};
    QVERIFY(QDir(c.context->dir.path()).entryList(exports, QDir::Files).isEmpty());
}

void TestExportActions::asksBeforeReplacing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    for (const char* window : {"main", "main plan", "results", "results team", "results cross",
                               "fixtures", "seasonstat", "alltime"}) {
        QTest::addRow("%s, typed without extension", window) << window << "Tabelle" << "Tabelle.csv";
        QTest::addRow("%s, typed with extension", window) << window << "Seite.html" << "Seite.html";
    }
}

void TestExportActions::asksBeforeReplacing()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Case c = openCase(window);
    const QDir dir(c.context->dir.path());
    checkAsksBeforeReplacing(c.context->dialogs, dir.filePath(typed), dir.filePath(written),
                             [&c] { pressOn(c, Qt::Key_E); });
}

QTEST_MAIN(TestExportActions)
#include "tst_exportactions.moc"
