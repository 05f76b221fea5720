/*
 * Fetches one season's games from a net source, either in a dialog or in the background at start,
 * and hands them to the import. In UpdateDialog, start begins a Download, and its finished signal
 * calls arrived, which parses the bytes with readNetAnswer and accepts only when a season was
 * parsed; source() is read after exec returns. fetchResults wraps the dialog, plans the import to
 * learn whether anything is new, offers it and records when and from where. lookForNewResults does
 * the same fetch and parse for each year from seasonsToCheck and passes seasons with news to
 * found.
 */
#include "ui/import/UpdateDialog.h"

#include "import/ClubNames.h"
#include "import/SeasonImport.h"
#include "season/Clock.h"
#include "season/ProgramFolder.h"
#include "season/SeasonStore.h"
#include "season/Settings.h"
#include "standings/CarryOverUpdate.h"
#include "ui/common/AppState.h"
#include "ui/common/HelpKey.h"
#include "ui/common/WindowStyle.h"
#include "ui/import/ImportDialog.h"
#include "ui/import/UpdateTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace torvio {

// The stored address is trimmed, so a setting of only blanks counts as empty and the source's
// default base is used. OpenLigaDb reads its own key; any other source reads the openfootball key.
QString sourceBase(const Settings& settings, NetSource source)
{
    const QString stored = settings.text(source == NetSource::OpenLigaDb
                                             ? SettingKey::UpdateOpenLigaDb
                                             : SettingKey::UpdateOpenFootball)
                               .trimmed();
    return stored.isEmpty() ? QLatin1String(netSourceInfo(source).defaultBase) : stored;
}

QString updateStand(const Settings& settings)
{
    const QString stand = settings.text(SettingKey::UpdateStand);
    // An empty setting means no update yet and gives an empty text; otherwise the stored text X
    // becomes "Stand: X".
    return stand.isEmpty() ? QString() : UpdateTexts::stand.arg(stand);
}

NetSource chosenSourceSetting(const Settings& settings)
{
    const NetSourceInfo* info = netSourceByOption(settings.text(SettingKey::UpdateSource));
    // An empty or unknown option text finds no entry and falls back to OpenLigaDb.
    return info ? info->source : NetSource::OpenLigaDb;
}

// The rules are kept as a template; start copies them for each download and adds the year's
// not-found text.
UpdateDialog::UpdateDialog(const AppState& state, const Settings& settings, QWidget* parent,
                           DownloadRules rules)
    : QDialog(parent), m_settings(settings), m_rules(std::move(rules))
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(UpdateTexts::windowTitle);
    installHelpKey(*this, HelpTopic::update);
    fillBackground(*this, state.windowBackColour, Qt::white);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_season = new QSpinBox(this);
    m_season->setObjectName(QStringLiteral("txtSaison"));
    m_season->setRange(kFirstSeasonYear, kLastSeasonYear);
    // QSpinBox clamps a value outside the range, so a running season beyond the last year shows as
    // the last year.
    m_season->setValue(runningSeasonStartYear());
    form->addRow(UpdateTexts::season, m_season);
    m_sources = new QComboBox(this);
    m_sources->setObjectName(QStringLiteral("cboQuelle"));
    for (const NetSourceInfo& info : netSources())
        m_sources->addItem(QLatin1String(info.name), int(info.source));
    m_sources->setCurrentIndex(m_sources->findData(int(chosenSourceSetting(settings))));
    form->addRow(UpdateTexts::source, m_sources);
    layout->addLayout(form);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgEmpfang"));
    // Before any fetch the bar is determinate and empty; start switches it to busy, and arrived
    // sets it back to 0..1.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
    m_progress->setFormat(UpdateTexts::received.arg(0));
    layout->addWidget(m_progress);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_fetch = buttons->addButton(UpdateTexts::fetch, QDialogButtonBox::ActionRole);
    m_fetch->setObjectName(QStringLiteral("cmdHolen"));
    m_fetch->setDefault(true);
    m_cancel = buttons->addButton(UpdateTexts::cancel, QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(m_fetch, &QPushButton::clicked, this, &UpdateDialog::start);
    // The one button cancels a running download and otherwise closes the dialog.
    connect(m_cancel, &QPushButton::clicked, this, &UpdateDialog::cancelOrClose);
    layout->addWidget(buttons);
    resize(520, 220);
}

NetSource UpdateDialog::chosenSource() const
{
    return NetSource(m_sources->currentData().toInt());
}

void UpdateDialog::start()
{
    // The year and source are read again in arrived; disabling their widgets below keeps them
    // equal to the ones fetched here.
    const int year = m_season->value();
    m_url = seasonUrl(chosenSource(), sourceBase(m_settings, chosenSource()), year);
    DownloadRules rules = m_rules;
    // For example, year 2025 makes a missing season read "keine Daten für 2025" instead of a bare
    // not-found error.
    rules.notFound = QStringLiteral("keine Daten für %1").arg(year);
    // Deleting the previous download also removes its connections, so a finished signal from an
    // earlier fetch cannot reach arrived; on the first fetch the pointer is null and nothing is
    // deleted.
    delete m_download;
    m_download = new Download(rules, this);
    connect(m_download, &Download::progress, this, [this](qint64 received) {
        m_progress->setFormat(UpdateTexts::received.arg(received));
    });
    connect(m_download, &Download::finished, this, &UpdateDialog::arrived);
    m_fetch->setEnabled(false);
    m_season->setEnabled(false);
    m_sources->setEnabled(false);
    m_progress->setRange(0, 0); // busy: the size of the answer is not known
    m_progress->setFormat(UpdateTexts::received.arg(0));
    // A URL without a host is shown whole, so the status line never names an empty host.
    m_status->setText(UpdateTexts::asking.arg(m_url.host().isEmpty() ? m_url.toDisplayString()
                                                                     : m_url.host()));
    m_download->start(m_url);
}

void UpdateDialog::cancelOrClose()
{
    // Cancelling leaves the dialog open; only with no download running does the button reject it.
    if (m_download && m_download->isRunning())
        m_download->cancel();
    else
        reject();
}

void UpdateDialog::arrived()
{
    // Inputs come back on every outcome, so the user can try another year or source in the same
    // window.
    m_fetch->setEnabled(true);
    m_season->setEnabled(true);
    m_sources->setEnabled(true);
    m_progress->setRange(0, 1);
    // The bar is full only after a good download; a parse failure below still leaves it full.
    m_progress->setValue(m_download->ok() ? 1 : 0);
    // A failed download or an unreadable answer keeps the dialog open with its reason, and
    // m_source is left untouched.
    if (!m_download->ok()) {
        m_status->setText(UpdateTexts::notWritten.arg(m_download->error()));
        return;
    }
    // The display form of the URL is passed so that read errors can name where the data came from.
    auto season = readNetAnswer(chosenSource(), m_download->bytes(), m_season->value(),
                                m_url.toDisplayString());
    if (!season) {
        m_status->setText(UpdateTexts::notWritten.arg(season.error().toString()));
        return;
    }
    // m_source is set only on success, just before accept, so source() after an accepted exec
    // holds the parsed season.
    m_source = std::move(*season);
    accept();
}

namespace {

// The time of the last update, for the status line. A store that cannot be
// written loses only that line at the next start; the status line shows
// the time now either way.
void recordStand(Settings& settings, NetSource source)
{
    // The stored text joins the time as "dd.MM.yyyy HH:mm", a comma and the source's name, which
    // updateStand later wraps as "Stand: …".
    settings.setText(SettingKey::UpdateStand,
                     clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
                         QStringLiteral(", ") + QLatin1String(netSourceInfo(source).name));
    (void)settings.sync();
}

ClubNames clubNames(const AppState& state)
{
    // Names come from the user's data folder and from the shipped data found beside the
    // executable.
    return ClubNames::load(state.dataFolder,
                           findShippedData(QCoreApplication::applicationDirPath()));
}

} // namespace

QString fetchResults(QWidget* parent, AppState& state, Settings& settings, Dialogs& dialogs)
{
    UpdateDialog dialog(state, settings, parent);
    // Cancelled or closed: nothing is stored and the result is empty.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The source is stored only after a successful fetch; it is written to disk by the sync in
    // either branch below.
    settings.setText(SettingKey::UpdateSource,
                     QLatin1String(netSourceInfo(dialog.chosenSource()).option));
    // This plan is made only to learn whether the answer held nothing new: readable, no changes
    // and no differences.
    const ImportResult planned = planImport(dialog.source(), state.dataFolder, clubNames(state));
    const bool upToDate = planned.ok() && !planned.plan.hasChanges() &&
                          planned.plan.differences.isEmpty();
    const QString written = offerImport(parent, state, dialogs, dialog.source());
    // The time is recorded after a write, or when the source had nothing new even though nothing
    // was written; a declined import records no time.
    if (!written.isEmpty() || upToDate)
        recordStand(settings, dialog.chosenSource());
    else
        (void)settings.sync(); // the chosen source at least
    return written;
}

QString offerFound(QWidget* parent, AppState& state, Settings& settings, Dialogs& dialogs,
                   const NewResults& found)
{
    const QString written = offerImport(parent, state, dialogs, found.source);
    if (!written.isEmpty()) {
        // The season's origin, lower-cased, is matched against the option texts; an unknown origin
        // falls back to the stored source.
        const NetSourceInfo* info = netSourceByOption(found.source.origin.toLower());
        recordStand(settings, info ? info->source : chosenSourceSetting(settings));
    }
    return written;
}

QList<int> seasonsToCheck(const DataFolder& folder, int runningStartYear)
{
    // The running season is always checked.
    QList<int> years{runningStartYear};
    const QString newest = folder.newestSeasonFile();
    const int newestYear = DataFolder::seasonStartYear(newest);
    // A start year of 0 or less means the newest file gave no year, and nothing is added. For
    // example, with running year 2025 and an incomplete newest file for 2024, the list becomes
    // {2024, 2025}; a file that cannot be loaded adds nothing.
    if (newestYear > 0 && newestYear < runningStartYear) {
        const auto season = loadSeason(folder, newest);
        if (season && !isSeasonComplete(*season))
            years.prepend(newestYear);
    }
    return years;
}

void lookForNewResults(QObject* owner, const AppState& state, Settings& settings,
                       std::function<void(const NewResults&)> found,
                       std::function<void()> checked)
{
    // Only the exact text "1", as written by the settings page, turns the check on.
    if (settings.text(SettingKey::UpdateAtStart) != QLatin1String("1"))
        return;
    const NetSource source = chosenSourceSetting(settings);
    for (const int year : seasonsToCheck(state.dataFolder, runningSeasonStartYear())) {
        const QUrl url = seasonUrl(source, sourceBase(settings, source), year);
        DownloadRules rules;
        rules.notFound = QStringLiteral("keine Daten für %1").arg(year);
        // All years are requested at once, each download owned by owner, so answers can arrive in
        // any order. state and settings are captured by reference and must outlive these
        // downloads.
        auto* download = new Download(rules, owner);
        QObject::connect(download, &Download::finished, owner,
                         [=, &state, &settings] {
            // deleteLater removes the download only after this slot returns, so its result can
            // still be read below.
            download->deleteLater();
            // Download and read failures end this answer with no message.
            if (!download->ok())
                return;
            auto season = readNetAnswer(source, download->bytes(), year, url.toDisplayString());
            if (!season)
                return;
            const ImportResult plan = planImport(*season, state.dataFolder, clubNames(state));
            // A spelling nobody knows is news too: the report asks about it.
            const bool unknownClub =
                std::any_of(plan.errors.cbegin(), plan.errors.cend(), [](const ReadError& e) {
                    return e.message.startsWith(QLatin1String("unbekannter Verein"));
                });
            // A readable answer with no changes renews the time of the last update and calls
            // nothing else.
            if (plan.ok() && !plan.plan.hasChanges()) {
                recordStand(settings, source);
            } else if (plan.ok() || unknownClub) {
                // The label's dots become slashes for the status line.
                const QString label = seasonLabelForStartYear(year).replace(QLatin1Char('.'),
                                                                            QLatin1Char('/'));
                QString summary;
                // The first matching case wins: unknown club, then a new file, then results, then
                // match dates. For example, 9 new results give "9 neue Ergebnisse für " followed
                // by the label.
                if (!plan.ok())
                    summary = UpdateTexts::foundUnknownClub.arg(label);
                else if (plan.plan.createsFile)
                    summary = UpdateTexts::foundSeason.arg(label);
                else if (plan.plan.results == 1)
                    summary = UpdateTexts::foundResult.arg(label);
                else if (plan.plan.results > 1)
                    summary = UpdateTexts::foundResults.arg(plan.plan.results).arg(label);
                else if (plan.plan.dates == 1)
                    summary = UpdateTexts::foundDate.arg(label);
                else
                    summary = UpdateTexts::foundDates.arg(plan.plan.dates).arg(label);
                found({std::move(*season), summary});
            }
            if (checked)
                checked();
        });
        // The download starts only after its finished signal is connected, so no answer can be
        // missed.
        download->start(url);
    }
}

} // namespace torvio
