#include "ui/import/UpdateDialog.h"

#include "import/ClubNames.h"
#include "import/SeasonImport.h"
#include "season/ProgramFolder.h"
#include "season/Settings.h"
#include "ui/common/AppState.h"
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

namespace torvio {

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
    return stand.isEmpty() ? QString() : UpdateTexts::stand.arg(stand);
}

int UpdateDialog::defaultStartYear(const AppState& state, const QDate& today)
{
    if (state.season.teamCount() > 0 && state.season.startYear() > 0)
        return state.season.startYear();
    return today.month() >= 7 ? today.year() : today.year() - 1;
}

UpdateDialog::UpdateDialog(const AppState& state, const Settings& settings, QWidget* parent,
                           DownloadRules rules)
    : QDialog(parent), m_settings(settings), m_rules(std::move(rules))
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(UpdateTexts::windowTitle);
    fillBackground(*this, state.windowBackColour, Qt::white);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_season = new QSpinBox(this);
    m_season->setObjectName(QStringLiteral("txtSaison"));
    m_season->setRange(1963, 2999);
    m_season->setValue(defaultStartYear(state, QDate::currentDate()));
    form->addRow(UpdateTexts::season, m_season);
    m_sources = new QComboBox(this);
    m_sources->setObjectName(QStringLiteral("cboQuelle"));
    for (const NetSourceInfo& info : netSources())
        m_sources->addItem(QLatin1String(info.name), int(info.source));
    form->addRow(UpdateTexts::source, m_sources);
    layout->addLayout(form);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgEmpfang"));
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
    const int year = m_season->value();
    m_url = seasonUrl(chosenSource(), sourceBase(m_settings, chosenSource()), year);
    DownloadRules rules = m_rules;
    rules.notFound = QStringLiteral("keine Daten für %1").arg(year);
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
    m_status->setText(UpdateTexts::asking.arg(m_url.host().isEmpty() ? m_url.toDisplayString()
                                                                     : m_url.host()));
    m_download->start(m_url);
}

void UpdateDialog::cancelOrClose()
{
    if (m_download && m_download->isRunning())
        m_download->cancel();
    else
        reject();
}

void UpdateDialog::arrived()
{
    m_fetch->setEnabled(true);
    m_season->setEnabled(true);
    m_sources->setEnabled(true);
    m_progress->setRange(0, 1);
    m_progress->setValue(m_download->ok() ? 1 : 0);
    if (!m_download->ok()) {
        m_status->setText(UpdateTexts::notWritten.arg(m_download->error()));
        return;
    }
    auto season = readNetAnswer(chosenSource(), m_download->bytes(), m_season->value(),
                                m_url.toDisplayString());
    if (!season) {
        m_status->setText(UpdateTexts::notWritten.arg(season.error().toString()));
        return;
    }
    m_source = std::move(*season);
    accept();
}

namespace {

void recordStand(Settings& settings, NetSource source)
{
    settings.setText(SettingKey::UpdateStand,
                     QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
                         QStringLiteral(", ") + QLatin1String(netSourceInfo(source).name));
    (void)settings.sync();
}

} // namespace

QString fetchResults(QWidget* parent, const AppState& state, Settings& settings, Dialogs& dialogs)
{
    UpdateDialog dialog(state, settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString written = offerImport(parent, state, dialogs, dialog.source());
    if (!written.isEmpty())
        recordStand(settings, dialog.chosenSource());
    return written;
}


void lookForNewResults(QWidget* parent, const AppState& state, Settings& settings,
                       Dialogs& dialogs, std::function<void(const QString&)> written)
{
    if (settings.text(SettingKey::UpdateAtStart) != QLatin1String("1"))
        return;
    const int year = UpdateDialog::defaultStartYear(state, QDate::currentDate());
    const NetSource source = NetSource::OpenLigaDb;
    const QUrl url = seasonUrl(source, sourceBase(settings, source), year);
    auto* download = new Download({}, parent);
    QObject::connect(download, &Download::finished, parent, [=, &state, &settings, &dialogs] {
        download->deleteLater();
        if (!download->ok())
            return;
        auto season = readNetAnswer(source, download->bytes(), year, url.toDisplayString());
        if (!season)
            return;
        const ClubNames names = ClubNames::load(
            state.dataFolder, findShippedData(QCoreApplication::applicationDirPath()));
        const ImportResult plan = planImport(*season, state.dataFolder, names);
        if (!plan.ok() || !plan.plan.hasChanges())
            return;
        const QString file = offerImport(parent, state, dialogs, std::move(*season));
        if (file.isEmpty())
            return;
        recordStand(settings, source);
        written(file);
    });
    download->start(url);
}

} // namespace torvio
