/*
 * Builds the program's main window once in the constructor: a row of command buttons, a season
 * row, five tab pages, a menu bar and a status-line label. `m_state` holds the season and the
 * first and shown matchdays. `refresh()` computes the home, away and overall tables into
 * `m_tables` and marks every page stale. After that, only the page in view is filled; the others
 * are built and filled by `bringUpToDate` when their tab becomes current or a page accessor is
 * called. Commands that open a modal window check `requireSeason` first, and those that may change
 * the season file reload it and refresh afterwards. `startUp()` must follow construction to apply
 * colours, load the season and fix the window size.
 */
#include "ui/main/MainWindow.h"

#include "season/Backups.h"
#include "season/Settings.h"
#include "standings/CarryOverUpdate.h"
#include "ui/common/AppState.h"
#include "ui/common/Contrast.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ExportActions.h"
#include "ui/common/HelpKey.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/StepIcons.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/SeasonEditor.h"
#include "ui/import/ImportDialog.h"
#include "ui/import/ImportTexts.h"
#include "ui/import/UpdateDialog.h"
#include "ui/import/UpdateTexts.h"
#include "ui/main/FormCurvePage.h"
#include "ui/main/MainExport.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindowSize.h"
#include "ui/main/OverallTablePage.h"
#include "ui/main/PlanPage.h"
#include "ui/main/VenuePage.h"
#include "ui/misc/HelpService.h"
#include "ui/misc/InfoWindow.h"
#include "ui/misc/SettingsWindow.h"
#include "ui/results/FixtureListWindow.h"
#include "ui/results/ResultsEntryDialog.h"
#include "ui/results/ResultsWindow.h"
#include "ui/stats/AllTimeWindow.h"
#include "ui/stats/SeasonStatsWindow.h"
#include "ui/tipp/TipRoundWindow.h"
#include "ui/tipp/TipTexts.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace torvio {

namespace {
// Colour of the caption set by `startUp`, `stepBack` and `showCurrentTable`; `stepForward` and
// `goToSeason` change only the text, so they keep whatever colour was set last.
const QColor kCaptionRed(255, 0, 0);
} // namespace

MainWindow::MainWindow(AppState& state, Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_settings(settings), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(MainTexts::windowTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    auto* layout = new QVBoxLayout(central);
    // `buildButtons` parents the row to `central` and stores it in `m_buttonRow`, so it has to run
    // before the row is added to the layout. `keepOneSize` later finds the row by its object name.
    buildButtons(central);
    layout->addWidget(m_buttonRow);
    layout->addLayout(buildSeasonRow());
    layout->addWidget(buildTabs());
    setCentralWidget(central);
    // `buildMenu` creates the status label and the file menu; it must run after `buildTabs`, since
    // the export lambda below reads `m_tabs` and `m_plan`.
    buildMenu();
    // Exporting and copying the table of the shown tab; "Exportieren …"
    // stands in the file menu before "Beenden".
    auto* exports = new ExportActions(*this, m_dialogs, [this] {
        // Evaluated each time an export runs, so it uses the tab and tables shown at that moment
        // rather than those at construction.
        return mainTabExport(m_state.season, m_tables, MainTab(m_tabs->currentIndex()),
                             m_plan->games());
    });
    // The file menu is looked up by the object name `buildMenu` gives it; if it is not found, the
    // export action is not placed in any menu.
    if (auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei")))
        file->insertAction(file->actions().constLast(), exports->exportAction());
    // Parented to the window, so Qt deletes it with the window; no pointer to it is kept.
    new HelpService(m_state, m_settings, m_dialogs, this);
    installHelpKey(*this, HelpTopic::general);
}

QHBoxLayout* MainWindow::buildSeasonRow()
{
    auto* previous = new QToolButton;
    previous->setObjectName(QStringLiteral("cmdVorherigeSaison"));
    previous->setIcon(stepIcon(StepPicture::DoubleLeft));
    previous->setToolTip(MainTexts::previousSeasonTip);
    auto* next = new QToolButton;
    next->setObjectName(QStringLiteral("cmdNaechsteSaison"));
    next->setIcon(stepIcon(StepPicture::DoubleRight));
    next->setToolTip(MainTexts::nextSeasonTip);
    m_seasonCaption = new SeasonCaption(MainTexts::seasonLabel);
    auto* seasonRow = new QHBoxLayout;
    seasonRow->addWidget(previous);
    seasonRow->addWidget(m_seasonCaption);
    seasonRow->addWidget(next);
    // The stretch keeps both arrows and the caption packed at the left edge.
    seasonRow->addStretch();
    connect(previous, &QToolButton::clicked, this, &MainWindow::previousSeason);
    connect(next, &QToolButton::clicked, this, &MainWindow::nextSeason);
    return seasonRow;
}

// Creates the five pages, registers them in `m_pages` and adds them as tabs, then wires the table
// page's buttons to the window's navigation slots.
QTabWidget* MainWindow::buildTabs()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabStart"));
    m_overall = new OverallTablePage;
    m_home = new VenuePage(Venue::Home);
    m_away = new VenuePage(Venue::Away);
    m_form = new FormCurvePage;
    m_plan = new PlanPage(m_dialogs);
    // This order must match `MainTab`: `page(tab)` and the `currentChanged` handler both index
    // `m_pages` by tab position.
    m_pages = {m_overall, m_home, m_away, m_form, m_plan};
    // The table is the first view; the other tabs are built when first
    // shown or asked for.
    m_overall->ensureBuilt();
    for (MainPage* page : m_pages)
        m_tabs->addTab(page, page->title());
    // Connected after the tabs are added, so adding them fills no page. The range check skips -1,
    // which `QTabWidget` sends when no tab is current.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_pages.size())
            bringUpToDate(m_pages.at(index));
    });

    connect(m_overall->stepBackButton(), &QToolButton::clicked, this, &MainWindow::stepBack);
    connect(m_overall->stepForwardButton(), &QToolButton::clicked, this, &MainWindow::stepForward);
    connect(m_overall->currentButton(), &QToolButton::clicked, this, &MainWindow::showCurrentTable);
    connect(m_overall->attackButton(), &QPushButton::clicked, this, &MainWindow::showBestAttack);
    connect(m_overall->defenceButton(), &QPushButton::clicked, this, &MainWindow::showBestDefence);
    connect(m_overall, &OverallTablePage::lastPlacementHeaderClicked, this,
            &MainWindow::toggleLastPlacement);
    return m_tabs;
}

void MainWindow::buildButtons(QWidget* central)
{
    m_buttonRow = new QWidget(central);
    m_buttonRow->setObjectName(QStringLiteral("buttonRow"));
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    // One row per button, in the order shown; a button without a command
    // stands for a window not built yet and is disabled.
    struct Command
    {
        QString text;
        const char* name;
        std::function<void()> run;
    };
    const Command commands[] = {
        {MainTexts::cmdOpenSaison, "cmdOpenSaison", [this] { openSeasonFile(); }},
        {MainTexts::cmdEditSaison, "cmdEditSaison", [this] { openEditor(0); }},
        {MainTexts::cmdErgInput, "cmdErgInput", [this] { openResultsEntry(); }},
        {MainTexts::cmdSpieltage, "cmdSpieltage", [this] { openResults(0); }},
        {MainTexts::cmdMannschaft, "cmdMannschaft", [this] { openResults(1); }},
        {MainTexts::cmdKreuztabelle, "cmdKreuztabelle", [this] { openResults(2); }},
        {MainTexts::cmdSpielplan, "cmdSpielplan", [this] { openFixtureList(); }},
        {MainTexts::cmdSaisonStat, "cmdSaisonStat", [this] { openSeasonStats(); }},
        {MainTexts::cmdGesamtStat, "cmdGesamtStat", [this] { openAllTimeStatistics(); }},
        {MainTexts::cmdSaisonInfo, "cmdSaisonInfo", [this] { openEditor(2); }},
        {MainTexts::cmdEinstellen, "cmdEinstellen", [this] { openSettings(); }},
        {MainTexts::cmdBeenden, "cmdBeenden", [this] { close(); }},
    };
    for (const Command& c : commands) {
        auto* b = new QPushButton(c.text);
        b->setObjectName(QLatin1String(c.name));
        // An empty `std::function` converts to false, so the button is disabled and left
        // unconnected.
        b->setEnabled(bool(c.run));
        if (c.run)
            connect(b, &QPushButton::clicked, this, c.run);
        row->addWidget(b);
    }
}

QLabel* MainWindow::seasonCaption() const
{
    return m_seasonCaption->label();
}

// Builds a page on first use and fills it from `m_tables` if it is still marked stale since the
// last `refresh`. It is const so that the const page accessors can call it; `m_stalePages` is
// mutable for this.
void MainWindow::bringUpToDate(MainPage* page) const
{
    if (!page->isBuilt()) {
        page->ensureBuilt();
        // Widgets made now join the end of the keyboard order; the status
        // line's link stays the last stop, after the tab's widgets.
        QWidget* last = previousInFocusChain();
        while (last && last != this && last->focusPolicy() == Qt::NoFocus)
            last = last->previousInFocusChain();
        if (last && last != this && last != m_stand)
            QWidget::setTabOrder(last, m_stand);
    }
    // `removeOne` is true only while the page is stale, so each page is filled at most once per
    // refresh.
    if (m_stalePages.removeOne(page))
        page->refresh(m_state, m_tables);
}

MainPage* MainWindow::page(MainTab tab) const
{
    // Indexes `m_pages` with the enum value, which relies on the order set in `buildTabs`.
    MainPage* shown = m_pages.at(int(tab));
    bringUpToDate(shown);
    return shown;
}

OverallTablePage* MainWindow::overallPage() const
{
    bringUpToDate(m_overall);
    return m_overall;
}

VenuePage* MainWindow::homePage() const
{
    bringUpToDate(m_home);
    return m_home;
}

VenuePage* MainWindow::awayPage() const
{
    bringUpToDate(m_away);
    return m_away;
}

FormCurvePage* MainWindow::formPage() const
{
    bringUpToDate(m_form);
    return m_form;
}

PlanPage* MainWindow::planPage() const
{
    bringUpToDate(m_plan);
    return m_plan;
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("mnuDatei"));
    file->addAction(QStringLiteral("Saisondatei &laden"), this, &MainWindow::openSeasonFile);
    file->addAction(QStringLiteral("Saisondatei &bearbeiten"), this, [this] { openEditor(0); });
    file->addAction(ImportTexts::menuEntry, this, [this] {
        // An empty name means nothing was written, and the shown season stays as it is.
        if (const QString written = importResults(this, m_state, m_dialogs); !written.isEmpty())
            showWritten(written);
    });
    // Results from the net; the status line says when and from where, and
    // what the check at start found.
    m_stand = new QLabel(this);
    m_stand->setObjectName(QStringLiteral("lblStand"));
    m_stand->setTextFormat(Qt::RichText);
    m_stand->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Tab focus lets the keyboard reach the report link, matching the place `bringUpToDate` keeps
    // for it at the end of the focus chain.
    m_stand->setFocusPolicy(Qt::TabFocus);
    connect(m_stand, &QLabel::linkActivated, this, &MainWindow::showFoundResults);
    // A permanent widget: menus and tips showing their texts leave it alone.
    statusBar()->addPermanentWidget(m_stand, 1);
    showStand();
    // Named so that `openAllTimeStatistics` can find this action and trigger it.
    file->addAction(UpdateTexts::menuEntry, QKeySequence(Qt::CTRL | Qt::Key_U), this, [this] {
        const QString written = fetchResults(this, m_state, m_settings, m_dialogs);
        if (!written.isEmpty())
            showWritten(written);
        // Called whether or not a file was written, since the fetch may change the stand text read
        // from the settings.
        showStand();
    })->setObjectName(QStringLiteral("mnuAktuelleErgebnisse"));
    // A zero-delay timer runs the check only once the event loop runs, after construction and
    // `startUp`. The first callback queues each find for the status link; the second only redraws
    // the stand.
    QTimer::singleShot(0, this, [this] {
        lookForNewResults(
            this, m_state, m_settings,
            [this](const NewResults& found) {
                m_found.append(found);
                showStand();
            },
            [this] { showStand(); });
    });
    file->addAction(MainTexts::undoMenuEntry, this, &MainWindow::undoLastChange);
    // Stays the last action of the file menu; the constructor inserts the export action before it.
    file->addAction(QStringLiteral("Bee&nden"), this, &MainWindow::close);

    QMenu* results = bar->addMenu(QStringLiteral("&Ergebnisse"));
    results->setObjectName(QStringLiteral("mnuErgebnisse"));
    results->addAction(QStringLiteral("&Eingabe"), this, &MainWindow::openResultsEntry);
    QMenu* output = results->addMenu(QStringLiteral("&Ausgabe"));
    output->addAction(QStringLiteral("Spiel&tage"), this, [this] { openResults(0); });
    output->addAction(QStringLiteral("&Mannschaft"), this, [this] { openResults(1); });
    output->addAction(QStringLiteral("&Kreuztabelle"), this, [this] { openResults(2); });
    output->addAction(QStringLiteral("Spiel&plan"), this, [this] { openFixtureList(); });
    // In the menu only: every letter of its name is the access key of a
    // button of the row already.
    results->addAction(TipTexts::menuEntry, this, &MainWindow::openTipRound)
        ->setObjectName(QStringLiteral("mnuTipprunde"));

    QMenu* stats = bar->addMenu(QStringLiteral("&Statistiken"));
    stats->setObjectName(QStringLiteral("mnuStatistiken"));
    stats->addAction(QStringLiteral("&Saisonstatistiken"), this, &MainWindow::openSeasonStats);
    stats->addAction(QStringLiteral("&Gesamtstatistiken"), this, &MainWindow::openAllTimeStatistics);

    bar->addAction(QStringLiteral("Einstell&ungen"), this, &MainWindow::openSettings);
    bar->addAction(QStringLiteral("&Hilfe"), this, &MainWindow::openHelp);
    bar->addAction(QStringLiteral("In&fo"), this, &MainWindow::openInfo);
}

void MainWindow::applyColours()
{
    // Text colour on the central widget comes from `textColourOn` for the chosen background. This
    // is reapplied on `startUp` and each time the settings window emits `applied`.
    fillBackground(*centralWidget(), m_state.backColour, textColourOn(m_state.backColour));
    for (int i = 0; i < m_tabs->count(); ++i) // the pages too, at once
        fillReadable(*m_tabs->widget(i), m_state.backColour);
}

void MainWindow::applyTabFont()
{
    applyTabStyle(*m_tabs, m_settings, m_state);
}

// Returns false only when the season file cannot be read. A carry-over file that cannot be written
// is reported, but the load still counts as done.
bool MainWindow::load(const QString& fileName)
{
    const ReadResult<Season> loaded = loadSharedSeason(m_state, fileName);
    if (!loaded) {
        m_dialogs.message(this, seasonUnreadableMessage(loaded.error()), MessageIcon::Stop);
        return false;
    }
    // A complete season shown without its carry-over file gets one.
    const WriteResult carried = writeMissingCarryOver(m_state.dataFolder, m_state.season);
    if (!carried)
        m_dialogs.message(this, carryOverNotWritten(carried.error()), MessageIcon::Stop);
    return true;
}

void MainWindow::startUp()
{
    // Colours are taken from the settings and applied before any season is loaded or shown.
    const StartSeason start = startSeason(m_settings, m_state.dataFolder);
    m_state.foreColour = colourFromNumber(m_settings.colour(SettingKey::VGColor));
    m_state.backColour = colourFromNumber(m_settings.colour(SettingKey::HGColor));
    m_state.windowBackColour = colourFromNumber(m_settings.colour(SettingKey::HGWinColor));
    applyColours();
    applyTabFont();
    // Without a stored season and without season files there is nothing to
    // load and nothing to report.
    if (start.fileName.isEmpty() || !load(start.fileName)) {
        m_state.season = Season();
        m_state.season.seasonFileName = start.fileName;
    } else if (start.automatic) {
        // Stored only when the automatic choice actually loaded.
        m_settings.setAutomaticSeason(start.fileName);
        // A store that cannot be written only means that the next start
        // chooses again, the same way.
        (void)m_settings.sync();
    }
    // Shows the latest played matchday, counted from the season's own first matchday.
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    m_state.firstMatchday = m_state.season.firstMatchday();
    refresh();
    m_overall->setCaption(MainTexts::captionCurrent, kCaptionRed, Qt::AlignLeft);
    // `page()` brings the table page up to date before it is made current.
    m_tabs->setCurrentWidget(page(MainTab::Table));
    // Runs last, once every widget exists, because the size depends on the button row's size hint.
    keepOneSize(*this);
}

// Tables cover matchdays `firstMatchday` to `shownMatchday`. All three are computed at once, and
// every page is marked stale, but only the current page is filled here.
void MainWindow::refresh()
{
    const Season& season = m_state.season;
    // A first matchday of 0 is read as 1, so the range always starts at matchday 1 or later.
    if (m_state.firstMatchday == 0)
        m_state.firstMatchday = 1;
    const int first = m_state.firstMatchday;
    const int last = m_state.shownMatchday;
    m_tables.home = computeTable(season, first, last, TableMode::Home);
    m_tables.away = computeTable(season, first, last, TableMode::Away);
    m_tables.overall = computeTable(season, first, last, TableMode::Overall);
    m_stalePages = m_pages;
    // `value()` falls back to the table page when no tab is current (index -1).
    bringUpToDate(m_pages.value(m_tabs->currentIndex(), m_overall));
    if (season.teamCount() > 0)
        m_seasonCaption->showSeason(season.seasonFileName);
    else
        m_seasonCaption->showAlone(MainTexts::noSeason);
}

void MainWindow::stepBack()
{
    // Never steps below matchday 1; for example, from 5 it shows 4 with the caption range from
    // `firstMatchday` to 4.
    if (m_state.shownMatchday <= 1)
        return;
    --m_state.shownMatchday;
    refresh();
    m_overall->setCaption(MainTexts::captionRange(m_state.firstMatchday, m_state.shownMatchday),
                          kCaptionRed, Qt::AlignLeft);
}

void MainWindow::stepForward()
{
    // Stops at the latest played matchday; shown 10 with 10 played does nothing.
    if (m_state.shownMatchday >= m_state.season.lastPlayedMatchday())
        return;
    ++m_state.shownMatchday;
    refresh();
    m_overall->setCaptionText(MainTexts::captionRange(m_state.firstMatchday, m_state.shownMatchday),
                              Qt::AlignLeft);
}

void MainWindow::showCurrentTable()
{
    // A data folder without season files has nothing to load afresh.
    if (m_state.dataFolder.newestSeasonFile().isEmpty()) {
        requireSeason();
        return;
    }
    // Rereads the file from disk, so changes written by other windows appear; `firstMatchday`
    // stays as it was.
    load(m_state.season.seasonFileName);
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    refresh();
    m_overall->setCaption(MainTexts::captionCurrent, kCaptionRed, Qt::AlignLeft);
}

void MainWindow::showBestAttack()
{
    // Only reorders the table page; the next refresh restores the normal order and highlight.
    m_overall->reorderByAttack();
    m_overall->setCaption(MainTexts::captionAttack, QColor(0, 0, 192), Qt::AlignHCenter);
}

void MainWindow::showBestDefence()
{
    m_overall->reorderByDefence();
    m_overall->setCaption(MainTexts::captionDefence, QColor(0, 128, 0), Qt::AlignHCenter);
}

void MainWindow::toggleLastPlacement()
{
    // Below matchday 2 there is no earlier placement to compare with.
    if (m_state.shownMatchday < 2) {
        m_dialogs.message(this, MainTexts::onlyFromMatchday2, MessageIcon::Stop);
        return;
    }
    m_overall->toggleLastPlacement();
}

void MainWindow::previousSeason()
{
    const int year = m_state.season.startYear();
    // A start year below `kFirstSeasonYear` is taken as no season loaded. At exactly that year
    // there is no older file to step to.
    if (year < kFirstSeasonYear) {
        m_dialogs.message(this, MainTexts::noSeasonLoaded, MessageIcon::Exclamation);
        return;
    }
    if (year == kFirstSeasonYear) {
        m_dialogs.message(this, MainTexts::noOlderFile, MessageIcon::Stop);
        return;
    }
    // The file name is derived from the year; for start year Y, the file of Y-1 is asked for.
    goToSeason(DataFolder::seasonFileName(year - 1));
}

void MainWindow::nextSeason()
{
    const int year = m_state.season.startYear();
    if (year < kFirstSeasonYear) {
        m_dialogs.message(this, MainTexts::noSeasonLoaded, MessageIcon::Exclamation);
        return;
    }
    // There is no upper bound here; `goToSeason` rejects a year whose file is not in the data
    // folder.
    goToSeason(DataFolder::seasonFileName(year + 1));
}

void MainWindow::goToSeason(const QString& candidate)
{
    if (!m_state.dataFolder.contains(candidate)) {
        m_dialogs.message(this, MainTexts::fileMissing(candidate), MessageIcon::Stop);
        return;
    }
    if (!load(candidate))
        return;
    // Resets the range to matchday 1 rather than the new season's own first matchday.
    m_state.firstMatchday = 1;
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    refresh();
    m_overall->setCaptionText(MainTexts::captionCurrent, Qt::AlignLeft);
}

bool MainWindow::requireSeason()
{
    if (m_state.season.teamCount() > 0)
        return true;
    m_dialogs.message(this, MainTexts::noSeasonLoaded, MessageIcon::Exclamation);
    return false;
}

void MainWindow::showStand()
{
    // The stand text and each summary are HTML-escaped, because the label uses rich text.
    QString text = updateStand(m_settings).toHtmlEscaped();
    if (!m_found.isEmpty()) {
        QStringList found;
        for (const NewResults& news : m_found)
            found << news.summary;
        if (!text.isEmpty())
            text += QStringLiteral(" · ");
        // Two finds "A" and "B" give the stand, then " · ", then one link reading "A, B – "
        // followed by the show text. The href value is not read: any click calls
        // `showFoundResults`.
        text += QStringLiteral("<a href=\"anzeigen\">%1 – %2</a>")
                    .arg(found.join(QStringLiteral(", ")).toHtmlEscaped(), UpdateTexts::show);
    }
    m_stand->setText(text);
}

void MainWindow::showFoundResults()
{
    // Never over another window: the report opens only from the main window
    // itself, when no other window of the program is open.
    if (m_found.isEmpty() || QApplication::activeModalWidget())
        return;
    // One report per click; further finds stay in `m_found` and remain linked. The stand is
    // redrawn before the report so the link lists only what is left, and again afterwards, since
    // the report may change the stand.
    const NewResults news = m_found.takeFirst();
    showStand();
    if (const QString written = offerFound(this, m_state, m_settings, m_dialogs, news);
        !written.isEmpty())
        showWritten(written);
    showStand();
}

void MainWindow::showWritten(const QString& fileName)
{
    // Also resets the first matchday to the season's own, unlike `reloadAfterEditing`.
    load(fileName);
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    m_state.firstMatchday = m_state.season.firstMatchday();
    refresh();
}

void MainWindow::undoLastChange()
{
    // Order matters: confirm, then let open edits settle (which may cancel), then restore, then
    // update the shown season.
    const std::optional<Backup> change = lastChange(m_state.dataFolder);
    if (!change) {
        m_dialogs.message(this, MainTexts::nothingToUndo, MessageIcon::Information);
        return;
    }
    if (!m_dialogs.question(this, MainTexts::askUndo.arg(changeText(*change)),
                            MessageIcon::Question, false))
        return;
    if (!settleOpenEdits(m_state))
        return;
    if (const WriteResult restored = restoreBackup(m_state.dataFolder, *change); !restored) {
        m_dialogs.message(this, MainTexts::undoFailed.arg(restored.error().toString()),
                          MessageIcon::Stop);
        return;
    }
    seasonFileWritten(m_state, change->fileName);
    // File names are compared case-insensitively, so a change to the shown season is recognised
    // whatever the case.
    const bool shown =
        m_state.season.seasonFileName.compare(change->fileName, Qt::CaseInsensitive) == 0;
    if (shown && !m_state.dataFolder.contains(change->fileName)) {
        // The undone change had created the season shown: the newest stays.
        const QString newest = m_state.dataFolder.newestSeasonFile();
        // Falls back to an empty season when the folder holds no season file or the newest cannot
        // be read.
        if (newest.isEmpty() || !load(newest))
            m_state.season = Season();
    }
    if (shown) {
        m_state.shownMatchday = m_state.season.lastPlayedMatchday();
        m_state.firstMatchday = m_state.season.firstMatchday();
    }
    refresh();
    // The undo notice stays in the status bar for 10 seconds.
    statusBar()->showMessage(undoneText(*change), 10000);
}

void MainWindow::reloadAfterEditing()
{
    // Keeps the first matchday the user chose.
    load(m_state.season.seasonFileName);
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    refresh();
}

void MainWindow::openResultsEntry()
{
    if (!requireSeason())
        return;
    ResultsEntryDialog dialog(m_state, m_dialogs, this);
    dialog.exec();
    // Reloads after every close of the dialog, whatever it did.
    reloadAfterEditing();
}

void MainWindow::openTipRound()
{
    if (!requireSeason())
        return;
    torvio::openTipRound(this, m_state, m_settings, m_dialogs);
}

void MainWindow::openEditor(int tab)
{
    if (!requireSeason())
        return;
    const QString before = m_state.season.seasonFileName;
    {
        SeasonEditor editor(m_state, m_settings, m_dialogs, SeasonEditor::Tab(tab), this);
        editor.exec();
    }
    // The editor may leave a new season that was never written: then the
    // season shown before comes back.
    if (!loadSharedSeason(m_state, m_state.season.seasonFileName))
        loadSharedSeason(m_state, before);
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    refresh();
}

void MainWindow::openResults(int tab)
{
    if (!requireSeason())
        return;
    ResultsWindow window(m_state, m_settings, m_dialogs, ResultsWindow::Tab(tab), this);
    window.exec();
}

void MainWindow::openFixtureList()
{
    if (!requireSeason())
        return;
    FixtureListWindow window(m_state, m_settings, m_dialogs, this);
    window.exec();
}

void MainWindow::openSeasonStats()
{
    if (!requireSeason())
        return;
    SeasonStatsWindow window(m_state, m_settings, m_dialogs, this);
    window.exec();
}

void MainWindow::openAllTimeStatistics()
{
    // Needs no loaded season, so `requireSeason` is not called.
    AllTimeWindow window(m_state, m_settings, m_dialogs, this);
    // The running season's file missing there, the window offers the menu's fetch.
    if (auto* fetch = findChild<QAction*>(QStringLiteral("mnuAktuelleErgebnisse")))
        window.setFetchRunningSeason([fetch] { fetch->trigger(); });
    window.exec();
}

void MainWindow::openSeasonFile()
{
    // The scope keeps F1 on the load topic only while the file dialog is open.
    const HelpKeyScope help(*this, HelpTopic::loadSeason); // F1 in the file dialog
    const QString chosen =
        m_dialogs.openFile(this, MainTexts::openTitle, m_state.dataFolder.path(), MainTexts::openFilter);
    // The file is always read from the data folder, whatever folder the
    // user browsed to; a cancelled dialog reloads the loaded season.
    const QString name = chosen.isEmpty() ? m_state.season.seasonFileName : QFileInfo(chosen).fileName();
    // With no season loaded and the dialog cancelled, nothing is loaded; the empty season stays.
    if (m_state.season.teamCount() > 0 || !chosen.isEmpty())
        load(name);
    m_state.shownMatchday = m_state.season.lastPlayedMatchday();
    refresh();
}

void MainWindow::openSettings()
{
    SettingsWindow window(m_state, m_settings, m_dialogs, this);
    // Colours apply while the settings window is still open, each time it emits `applied`; the tab
    // font is applied only once it closes.
    connect(&window, &SettingsWindow::applied, this, &MainWindow::applyColours);
    window.exec();
    applyTabFont();
}

void MainWindow::openHelp()
{
    requestHelp(*this, HelpTopic::whole);
}

void MainWindow::openInfo()
{
    InfoWindow window(m_state, m_settings, this);
    window.exec();
}

} // namespace torvio
