/*
 * Runs the season editor dialog in two modes. In mode Edit the header shows the loaded season, and
 * only points per win and relegated can be edited. "Neue Saison" switches to mode New: the header
 * fields appear one at a time, each confirmed with Enter through the event filter and
 * confirmField, until the tabs appear with proposed clubs. Every edit from a tab or a header field
 * goes through setChanged, which recomputes the apply button from whyNotApplicable. settleChanges
 * runs before the shown season is left, asking first about unapplied edits and then about unsaved
 * notes, and closing, Escape and "Neue Saison" all pass it first.
 */
#include "ui/editor/SeasonEditor.h"

#include "season/Clock.h"
#include "season/NewSeason.h"
#include "season/SeasonStore.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/HelpKey.h"
#include "ui/common/SeasonCaption.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/NotesTab.h"
#include "ui/editor/PairingTab.h"
#include "ui/editor/TeamsTab.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

namespace {
// Background of a header field whose last check failed; setFieldState puts white back when a check
// passes.
const QColor kLightRed(255, 128, 128);
// Read from the season clock on each call, so the allowed start years follow the clock's date
// rather than a date fixed when the dialog opened.
int currentYear()
{
    return clock::today().year();
}
// Lets a hidden widget keep its place in the layout, so that header fields revealed one by one,
// and tabs hidden until the header is complete, do not shift the layout.
void keepRoomWhenHidden(QWidget& w)
{
    QSizePolicy policy = w.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w.setSizePolicy(policy);
}
} // namespace

// The header fields: start year, number of clubs, points per win, relegated.
QGroupBox* SeasonEditor::buildHeader()
{
    // Each header field admits digits only, through this dialog's event filter, and at most length
    // characters; e.g. the start year takes 4 and points per win 1.
    auto field = [this](const char* name, int length, const QString& tip) {
        auto* f = new QLineEdit;
        f->setObjectName(QLatin1String(name));
        f->setMaxLength(length);
        f->setToolTip(tip);
        f->setFixedWidth(60);
        f->setAlignment(Qt::AlignCenter);
        f->installEventFilter(this);
        return f;
    };
    // The tooltip names the range of start years, from the first season year to the latest one the
    // current year allows.
    m_year = field("txtSaisonbeginn", 4,
                   EditorTexts::startYearTip(kFirstSeasonYear, latestStartYear(currentYear())));
    m_teams = field("txtanzTeams", 2, EditorTexts::teamCountTip);
    m_points = field("txtPunktefuerSieg", 1, EditorTexts::pointsTip);
    m_relegated = field("txtAbsteiger", 1, EditorTexts::relegatedTip);
    auto* yearLabel = new QLabel(EditorTexts::startYear);
    m_teamsLabel = new QLabel(EditorTexts::teamCount);
    m_pointsLabel = new QLabel(EditorTexts::points);
    m_relegatedLabel = new QLabel(EditorTexts::relegated);
    auto* header = new QGroupBox(EditorTexts::frame);
    header->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(header);
    grid->addWidget(yearLabel, 0, 0);
    grid->addWidget(m_year, 0, 1);
    grid->addWidget(m_teamsLabel, 0, 2);
    grid->addWidget(m_teams, 0, 3);
    grid->addWidget(m_pointsLabel, 1, 0);
    grid->addWidget(m_points, 1, 1);
    grid->addWidget(m_relegatedLabel, 1, 2);
    grid->addWidget(m_relegated, 1, 3);
    grid->setColumnStretch(4, 1);
    // In mode "Neu" the fields appear one after another: the hidden ones keep
    // their room, so that nothing moves while the user types.
    for (QWidget* w : std::initializer_list<QWidget*>{m_teams, m_points, m_relegated, m_teamsLabel,
                                                      m_pointsLabel, m_relegatedLabel})
        keepRoomWhenHidden(*w);
    return header;
}

void SeasonEditor::buildTabs()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_teamsTab = new TeamsTab(m_state, m_dialogs);
    m_pairingTab = new PairingTab(m_state, m_dialogs);
    m_notesTab = new NotesTab(m_state, m_dialogs);
    m_tabs->addTab(m_teamsTab, EditorTexts::tabTeams);
    m_tabs->addTab(m_pairingTab, EditorTexts::tabPairings);
    m_tabs->addTab(m_notesTab, EditorTexts::tabNotes);
    // Entering the pairings while the teams tab is still choosing clubs is turned back to the
    // teams tab with a message, because the clubs are not confirmed yet.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == Pairings && m_teamsTab->choosingClubs()) {
            m_dialogs.message(this, EditorTexts::teamsFirst, MessageIcon::Stop);
            m_tabs->setCurrentIndex(Teams);
        }
    });
}

// Every edit in a tab or a header field marks the season as changed.
void SeasonEditor::connectEdits()
{
    connect(m_teamsTab, &TeamsTab::changed, this, [this] { setChanged(true); });
    connect(m_teamsTab, &TeamsTab::favouriteChanged, this, [this] { setChanged(true); });
    // Confirming the clubs refills the pairing tab's club list from the season and moves to that
    // tab, since the pairings are the next step.
    connect(m_teamsTab, &TeamsTab::clubsConfirmed, this, [this] {
        m_pairingTab->setClubs();
        m_tabs->setCurrentIndex(Pairings);
        setChanged(true);
    });
    connect(m_pairingTab, &PairingTab::edited, this, [this] { setChanged(true); });
    // The pairing tab reports readiness changes here, so the apply button follows a pairing that
    // becomes complete or incomplete.
    connect(m_pairingTab, &PairingTab::readinessChanged, this, &SeasonEditor::updateApplyButton);
    // The start year and club count are not connected: in mode New they are confirmed with Enter,
    // and beginNewSeasonFile marks the season changed; in mode Edit they are read-only.
    for (QLineEdit* f : {m_points, m_relegated})
        connect(f, &QLineEdit::textEdited, this, [this] { setChanged(true); });
}

SeasonEditor::SeasonEditor(AppState& state, Settings& settings, Dialogs& dialogs, Tab tab,
                           QWidget* parent)
    : QDialog(parent), m_state(state), m_settings(settings), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSaisondateiEdit"));
    installHelpKey(*this, HelpTopic::editSeason);
    setWindowTitle(EditorTexts::title);
    // Kept so that closing with the button can restore the season name the dialog opened with,
    // even after a new season was set up or another one loaded.
    m_openingName = state.season.seasonFileName;

    auto* caption = new SeasonCaption(QStringLiteral(" Saison"));
    m_seasonLabel = caption->label();

    QGroupBox* header = buildHeader();

    auto* newSeason = new QPushButton(EditorTexts::newSeason);
    newSeason->setObjectName(QStringLiteral("cmdNeueSaison"));
    connect(newSeason, &QPushButton::clicked, this, &SeasonEditor::startNewSeason);

    buildTabs();

    m_apply = new QPushButton(EditorTexts::apply);
    m_apply->setObjectName(QStringLiteral("cmdOK"));
    auto* close = new QPushButton(EditorTexts::close);
    close->setObjectName(QStringLiteral("cmdBeenden"));
    m_declare = new QPushButton(EditorTexts::declare);
    m_declare->setObjectName(QStringLiteral("cmdDeclareAktSais"));
    connect(m_apply, &QPushButton::clicked, this, &SeasonEditor::apply);
    connect(close, &QPushButton::clicked, this, &SeasonEditor::closeWithButton);
    connect(m_declare, &QPushButton::clicked, this, &SeasonEditor::declareCurrent);

    connectEdits();

    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addStretch();
    top->addWidget(newSeason);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_declare);
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(header);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    // What a command without a window of its own has done.
    m_status = new QStatusBar;
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
    // The tabs keep their room while hidden in mode New, so the dialog does not change size when
    // they appear.
    keepRoomWhenHidden(*m_tabs); // hidden until the header is complete

    fillBackground(*this, state.backColour);
    fillReadable(*header, state.windowBackColour);
    applyTabStyle(*m_tabs, settings, state);

    // Opening in mode "Edit"
    showHeader();
    m_teamsTab->showSeason();
    m_pairingTab->setClubs();
    m_notesTab->load();
    m_tabs->show();
    // Cleared only after every tab is filled, so that loading the season does not count as an edit
    // and the apply button starts disabled.
    setChanged(false);
    // A switch to the pairing tab passes the currentChanged check here, because showSeason has
    // hidden the register and so choosingClubs is false.
    m_tabs->setCurrentIndex(tab);
    // No default button: Enter in a list or box must not press "Neue Saison"
    // or any other button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    resize(980, 680);
}

void SeasonEditor::showHeader()
{
    const Season& season = m_state.season;
    m_seasonLabel->setText(season.shortLabel());
    // The start year is the first four characters of the season label.
    m_year->setText(season.seasonLabel().left(4));
    m_teams->setText(QString::number(season.teamCount()));
    m_points->setText(QString::number(season.pointsPerWin));
    m_relegated->setText(QString::number(season.relegatedCount));
    // A loaded season keeps its start year and club count; only points per win and relegated stay
    // editable.
    m_year->setReadOnly(true);
    m_teams->setReadOnly(true);
    m_points->setReadOnly(false);
    m_relegated->setReadOnly(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_teams, m_points, m_relegated, m_teamsLabel,
                                                      m_pointsLabel, m_relegatedLabel})
        w->show();
    // Enabled and white again, undoing fields that mode New disabled after Enter or turned red
    // after a failed check.
    for (QLineEdit* f : {m_year, m_teams, m_points, m_relegated}) {
        f->setEnabled(true);
        setFieldState(f, true);
    }
}

bool SeasonEditor::hasChanges() const
{
    return m_changed;
}

void SeasonEditor::setChanged(bool changed)
{
    m_changed = changed;
    updateApplyButton();
}

void SeasonEditor::updateApplyButton()
{
    // Enabled only with unapplied edits and no reason against applying; e.g. a loaded season left
    // untouched, or one whose pairing is incomplete, leaves it disabled.
    m_apply->setEnabled(m_changed && whyNotApplicable().isEmpty());
}

// Checked in this order, so the earliest obstacle in the setup is the one reported: incomplete
// header, then unconfirmed clubs, then the pairing tab's own reason.
QString SeasonEditor::whyNotApplicable() const
{
    if (m_tabs->isHidden())
        return EditorTexts::headerIncomplete;
    if (m_teamsTab->choosingClubs())
        return EditorTexts::clubsNotConfirmed;
    return m_pairingTab->whyNotReady();
}

bool SeasonEditor::settleChanges()
{
    // Set when the user agreed to lose the edits; they are cleared only after the notes question
    // passes, so cancelling there still keeps them.
    bool dropEdits = false;
    if (m_changed) {
        const QString reason = whyNotApplicable();
        if (reason.isEmpty()) {
            // Yes applies and stays open if the write fails; No drops the edits; Cancel stays.
            const Dialogs::Answer answer = m_dialogs.questionWithCancel(this, EditorTexts::askApply);
            if (answer == Dialogs::Answer::Cancel || (answer == Dialogs::Answer::Yes && !apply()))
                return false;
            dropEdits = answer == Dialogs::Answer::No;
        } else if (m_dialogs.question(this, EditorTexts::cannotApply(reason),
                                      MessageIcon::Exclamation, false)) {
            dropEdits = true;
        } else {
            return false;
        }
    }
    // "Abbrechen" on the notes keeps the edits too, even those just declined.
    if (!m_notesTab->askToSave())
        return false;
    if (dropEdits)
        setChanged(false); // dropped: the main window reads the file again
    return true;
}

void SeasonEditor::setFieldState(QLineEdit* field, bool ok)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, ok ? QColor(Qt::white) : kLightRed);
    field->setPalette(p);
}

void SeasonEditor::startNewSeason()
{
    // The shown season's edits and notes are settled first; if the user cancels, nothing of the
    // current season is touched.
    if (!settleChanges())
        return;
    m_seasonLabel->clear();
    m_year->clear();
    // Only the start year shows at first; each later field appears when the one before it is
    // confirmed with Enter.
    m_year->setReadOnly(false);
    m_year->setEnabled(true);
    setFieldState(m_year, true);
    m_year->setFocus();
    for (QLineEdit* f : {m_teams, m_points, m_relegated}) {
        f->clear();
        f->setReadOnly(false);
        f->setEnabled(true);
        f->hide();
    }
    for (QLabel* l : {m_teamsLabel, m_pointsLabel, m_relegatedLabel})
        l->hide();
    m_teamsTab->startNewSeason();
    m_notesTab->clear(); // no season is loaded until the start year is confirmed
    m_tabs->hide();
    // No season file exists yet that could be declared current.
    m_declare->setEnabled(false);
    // From here on confirmField takes the step-by-step path and locks each field it accepts.
    m_mode = Mode::New;
    updateApplyButton();
    m_pairingTab->clubList()->setToolTip(EditorTexts::pairingTip);
}

bool SeasonEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the header fields are filtered; any other object or event goes its usual
    // way.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter is always consumed, so it never reaches a button; a read-only or disabled field
    // ignores it, such as the start year in mode Edit.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!field->isReadOnly() && field->isEnabled())
            confirmField(field);
        return true;
    }
    // Keys for editing and moving pass, as do F1 and Escape, so that help and closing still work
    // from inside a field.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Left ||
        key->key() == Qt::Key_Right || key->key() == Qt::Key_F1 || key->key() == Qt::Key_Escape)
        return QDialog::eventFilter(watched, event);
    const QString text = key->text();
    // Only a single typed digit passes; letters, signs and control shortcuts fall through to be
    // swallowed below, which keeps the fields numeric.
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return QDialog::eventFilter(watched, event);
    return true; // every other key is swallowed
}

void SeasonEditor::revealNext(QLineEdit* field, QWidget* label)
{
    // Label and field are shown together, and the cursor moves into the field so that the next
    // Enter confirms it.
    label->show();
    field->show();
    field->setFocus();
}

bool SeasonEditor::passesEnterRule(QLineEdit* field, QString* failure) const
{
    const QString text = field->text();
    // failure is filled before the check, whatever its result; the caller uses it only when false
    // is returned.
    if (field == m_teams) {
        *failure = EditorTexts::badTeamCount;
        return isValidTeamCount(text);
    }
    if (field == m_points) {
        *failure = EditorTexts::badPoints;
        return isValidPointsPerWin(text);
    }
    *failure = EditorTexts::badRelegated;
    return field == m_relegated && isValidRelegatedCount(text);
}

void SeasonEditor::confirmField(QLineEdit* field)
{
    const QString text = field->text();
    // The start year has its own check, which shows its own message and reveals the club count.
    if (field == m_year) {
        if (!checkStartYear())
            return;
        return;
    }
    QString failure;
    if (!passesEnterRule(field, &failure)) {
        m_dialogs.message(this, failure, MessageIcon::Exclamation);
        setFieldState(field, false);
        field->setFocus();
        return;
    }
    setFieldState(field, true);
    if (m_mode != Mode::New) // an existing season: points and relegated are edited in place
        return;
    // An accepted field is locked in mode New, so earlier answers cannot change under the later
    // steps.
    field->setEnabled(false);
    if (field == m_teams) {
        // The file name is saved and set again around the resize, so the name taken from the start
        // year survives whatever resize does to the season.
        const QString name = m_state.season.seasonFileName;
        m_state.season.resize(text.toInt());
        m_state.season.seasonFileName = name;
        revealNext(m_points, m_pointsLabel);
    } else if (field == m_points) {
        revealNext(m_relegated, m_relegatedLabel);
    } else if (field == m_relegated) {
        // The last field completes the header: the tabs appear, the clubs carried over for the
        // start year are proposed, and the pairing tab receives them.
        m_tabs->show();
        m_tabs->setCurrentIndex(Teams);
        m_teamsTab->proposeSeasonTeams(m_year->text().toInt());
        m_pairingTab->setClubs();
    }
}

bool SeasonEditor::checkStartYear()
{
    // The year is checked against the current year, so the latest allowed start year moves on with
    // the clock.
    if (!isValidStartYear(m_year->text(), currentYear())) {
        m_dialogs.message(this, EditorTexts::badYear, MessageIcon::Stop);
        setFieldState(m_year, false);
        m_year->setFocus();
        return false;
    }
    setFieldState(m_year, true);
    m_year->setReadOnly(true);
    m_teamsLabel->show();
    m_teams->show();
    m_teams->setFocus();
    // The file check runs after the club count is shown, so its questions come up with the next
    // field already in place.
    seasonFileCheck(m_year->text().toInt());
    return true;
}

void SeasonEditor::seasonFileCheck(int year)
{
    const QString name = newSeasonFileName(year);
    m_mode = Mode::New;
    if (m_state.dataFolder.contains(name)) {
        // Overwriting needs No to the first question and Yes to the second, which defaults to no;
        // any other pair of answers loads the existing file instead.
        if (m_dialogs.question(this, EditorTexts::fileExists(name), MessageIcon::Exclamation) ||
            !m_dialogs.question(this, EditorTexts::reallyOverwrite(name), MessageIcon::Exclamation,
                                false)) {
            loadExisting(name);
            return;
        }
    }
    beginNewSeasonFile(name);
}

void SeasonEditor::loadExisting(const QString& name)
{
    // If the file cannot be read, the user is told and a fresh season with the same name takes its
    // place, so the setup goes on as new.
    const ReadResult<Season> loaded = loadSharedSeason(m_state, name);
    if (!loaded) {
        m_dialogs.message(this, seasonUnreadableMessage(loaded.error()), MessageIcon::Stop);
        beginNewSeasonFile(name);
        return;
    }
    // A loaded file switches back to mode Edit: the header shows its values and only points and
    // relegated stay open.
    m_mode = Mode::Edit;
    showHeader();
    m_teams->setEnabled(true);
    m_tabs->show();
    m_tabs->setCurrentIndex(Teams);
    m_teamsTab->showSeason();
    m_pairingTab->setClubs();
    m_notesTab->load();
    m_declare->setEnabled(true);
    setChanged(false);
}

void SeasonEditor::beginNewSeasonFile(const QString& name)
{
    Season fresh;
    fresh.seasonFileName = name;
    // The shared season is replaced by an empty one that carries only the file name; its clubs are
    // set once the header is complete.
    m_state.season = fresh;
    m_seasonLabel->setText(torvio::seasonLabel(name));
    // The pairing tab's clubs and date belonged to the season just left.
    m_pairingTab->clubList()->clear();
    m_pairingTab->clearDate();
    m_notesTab->load(); // notes written ahead of the season file
    m_declare->setEnabled(false);
    setChanged(true); // a season that is not written yet
}

bool SeasonEditor::apply()
{
    Season& season = m_state.season;
    // Fails without a message when there are no clubs or whyNotApplicable gives a reason; nothing
    // is written and every edit stays.
    if (season.teamCount() == 0 || !whyNotApplicable().isEmpty())
        return false;
    // A field typed into without Enter is checked here as Enter would check it.
    for (QLineEdit* field : {m_points, m_relegated}) {
        QString failure;
        if (!passesEnterRule(field, &failure)) {
            m_dialogs.message(this, failure, MessageIcon::Exclamation);
            setFieldState(field, false);
            field->setFocus();
            return false;
        }
        setFieldState(field, true);
    }
    // Both fields passed their checks just above, so toInt reads their digits.
    season.pointsPerWin = m_points->text().toInt();
    season.relegatedCount = m_relegated->text().toInt();
    // The shown matchday is written into the season before saving, so its pairing and date are
    // part of the file.
    m_pairingTab->applyToSeason();
    const WriteResult saved = saveSeason(m_state.dataFolder, season);
    // A failed write leaves m_changed set, so the apply button and the closing questions still see
    // the edits.
    if (!saved) {
        m_dialogs.message(this, EditorTexts::notSaved(saved.error().message), MessageIcon::Stop);
        return false;
    }
    setChanged(false);
    return true;
}

void SeasonEditor::closeWithButton()
{
    if (!settleChanges())
        return; // every edit stays, so that the user can apply again
    // The season name the dialog opened with comes back, so the main window goes on with that
    // season.
    m_state.season.seasonFileName = m_openingName;
    accept();
}

void SeasonEditor::reject()
{
    // Escape closes through the same questions as the button.
    closeWithButton();
}

// The close box asks the same questions, but leaves the season name as it
// is, so that the main window goes on with the season worked on.
void SeasonEditor::closeEvent(QCloseEvent* event)
{
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closed as rejected, keeping the current season name.
    QDialog::done(QDialog::Rejected);
}

void SeasonEditor::declareCurrent()
{
    // The shown season file becomes the current season in the settings, which are written at once;
    // the status line reports only a successful write.
    m_settings.setText(SettingKey::Saison, m_state.season.seasonFileName);
    const WriteResult written = m_settings.sync();
    if (!written) {
        m_dialogs.message(this, EditorTexts::settingsNotWritten(written.error().message),
                          MessageIcon::Stop);
        return;
    }
    m_status->showMessage(EditorTexts::declared(m_state.season.seasonLabel()));
}

} // namespace torvio
