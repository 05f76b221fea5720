#include "ui/import/ImportDialog.h"

#include "import/NewClubs.h"
#include "season/ProgramFolder.h"
#include "standings/CarryOverUpdate.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Fonts.h"
#include "ui/common/WindowStyle.h"
#include "ui/import/ImportTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace torvio {

namespace {

constexpr int kProblemsShown = 15;

void reportProblems(QWidget* parent, Dialogs& dialogs, const QList<ReadError>& errors)
{
    QStringList problems;
    for (const ReadError& error : errors.mid(0, kProblemsShown))
        problems << error.toString();
    if (errors.size() > kProblemsShown)
        problems << ImportTexts::moreProblems.arg(errors.size() - kProblemsShown);
    dialogs.message(parent, ImportTexts::notImported.arg(problems.join(QLatin1Char('\n'))),
                    MessageIcon::Stop);
}

// Asks for the short name of every club the register does not know yet,
// offering the proposed one. No value when the user cancels any of them:
// then nothing is written.
std::optional<QList<RegisterEntry>> confirmNewClubs(QWidget* parent, const AppState& state,
                                                    Dialogs& dialogs,
                                                    const QList<NewClub>& proposed)
{
    if (proposed.isEmpty())
        return QList<RegisterEntry>();
    const auto entries =
        readRegisterFile(state.dataFolder.find(DataFolder::registerFileName()));
    if (!entries) // the plan reports the damaged register
        return QList<RegisterEntry>();
    QList<RegisterEntry> confirmed;
    for (const NewClub& proposal : proposed) {
        const RegisterEntry& club = proposal.entry;
        const QString prompt = ImportTexts::newClubPrompt.arg(
            club.longName, proposal.lookAlikes.isEmpty()
                               ? QString()
                               : ImportTexts::newClubLookAlikes.arg(
                                     proposal.lookAlikes.join(QStringLiteral(", ")),
                                     ClubNames::fileName()));
        QString initial = club.shortName;
        for (;;) {
            const auto typed = dialogs.input(parent, prompt, initial);
            if (!typed)
                return std::nullopt;
            const RegisterEntry entry{typed->trimmed().toUpper(), club.longName};
            const QString problem = newClubProblem(entry, *entries, confirmed);
            if (problem.isEmpty()) {
                confirmed.append(entry);
                break;
            }
            dialogs.message(parent, ImportTexts::newClubRefused.arg(problem),
                            MessageIcon::Exclamation);
            initial = entry.shortName;
        }
    }
    return confirmed;
}

} // namespace

ImportDialog::ImportDialog(const AppState& state, SourceSeason source, ClubNames names,
                           const ImportPlan& plan, QWidget* parent)
    : QDialog(parent), m_folder(state.dataFolder), m_source(std::move(source)),
      m_names(std::move(names)), m_plan(plan)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(ImportTexts::windowTitle);
    fillReadable(*this, state.windowBackColour);

    auto* layout = new QVBoxLayout(this);
    // A file by its name, an answer from the net by its address.
    const bool fromNet = m_source.fileName.contains(QLatin1String("://"));
    auto* heading = new QLabel(
        ImportTexts::heading.arg(fromNet ? m_source.fileName : QFileInfo(m_source.fileName).fileName(),
                                 m_plan.fileName),
        this);
    heading->setObjectName(QStringLiteral("lblImport"));
    layout->addWidget(heading);

    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("txtBericht"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setFont(fixedPitchFont());
    layout->addWidget(m_report, 1);

    m_overwrite = new QCheckBox(ImportTexts::overwrite, this);
    m_overwrite->setObjectName(QStringLiteral("chkUeberschreiben"));
    m_overwrite->setVisible(!m_plan.conflicts.isEmpty());
    connect(m_overwrite, &QCheckBox::toggled, this, &ImportDialog::replan);
    layout->addWidget(m_overwrite);

    auto* buttons = new QDialogButtonBox(this);
    m_write = buttons->addButton(ImportTexts::write, QDialogButtonBox::AcceptRole);
    m_write->setObjectName(QStringLiteral("cmdSchreiben"));
    QPushButton* cancel = buttons->addButton(ImportTexts::cancel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    resize(760, 480);
    showPlan();
}

void ImportDialog::replan()
{
    const ImportResult result =
        planImport(m_source, m_folder, m_names,
                   {.overwrite = m_overwrite->isChecked(), .newClubs = m_plan.addedClubs});
    if (result.ok())
        m_plan = result.plan;
    showPlan();
}

void ImportDialog::showPlan()
{
    m_report->setPlainText(m_plan.reportLines().join(QLatin1Char('\n')));
    m_write->setEnabled(m_plan.hasChanges() && !m_plan.blocked());
    m_write->setDefault(m_write->isEnabled());
}

QString importResults(QWidget* parent, const AppState& state, Dialogs& dialogs)
{
    const QString path = dialogs.openFile(parent, ImportTexts::openCaption, QDir::homePath(),
                                          ImportTexts::openFilter);
    if (path.isEmpty())
        return {};
    auto source = readFootballTxtFile(path);
    if (!source) {
        dialogs.message(parent, ImportTexts::unreadable.arg(source.error().toString()),
                        MessageIcon::Stop);
        return {};
    }
    return offerImport(parent, state, dialogs, std::move(*source));
}

QString offerImport(QWidget* parent, const AppState& state, Dialogs& dialogs, SourceSeason source)
{
    ClubNames names =
        ClubNames::load(state.dataFolder, findShippedData(QCoreApplication::applicationDirPath()));
    // A club new to the register is never added without the user's word,
    // and the user is asked only when the season can be created with it:
    // otherwise the problems are what the user needs to hear.
    QList<RegisterEntry> newClubs;
    if (const QList<NewClub> proposed = proposeNewClubs(source, state.dataFolder, names);
        !proposed.isEmpty()) {
        QList<RegisterEntry> entries;
        for (const NewClub& club : proposed)
            entries.append(club.entry);
        // what stops the season with them (a name the register cannot hold)
        if (const ImportResult trial =
                planImport(source, state.dataFolder, names, {.newClubs = entries});
            !trial.ok()) {
            reportProblems(parent, dialogs, trial.errors);
            return {};
        }
        const auto confirmed = confirmNewClubs(parent, state, dialogs, proposed);
        if (!confirmed)
            return {};
        newClubs = *confirmed;
    }
    const ImportResult result = planImport(source, state.dataFolder, names, {.newClubs = newClubs});
    if (!result.ok()) {
        reportProblems(parent, dialogs, result.errors);
        return {};
    }
    if (!result.plan.hasChanges() && result.plan.conflicts.isEmpty()) {
        dialogs.message(parent, ImportTexts::upToDate.arg(result.plan.fileName),
                        MessageIcon::Information);
        return {};
    }
    ImportDialog dialog(state, std::move(source), std::move(names), result.plan, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (const WriteResult written = writeImport(state.dataFolder, dialog.plan()); !written) {
        dialogs.message(parent, ImportTexts::notWritten.arg(written.error().toString()),
                        MessageIcon::Stop);
        return {};
    }
    // The last result of a season brings its carry-over file with it.
    if (const WriteResult carried = writeCarryOverIfComplete(state.dataFolder, dialog.plan().season);
        !carried)
        dialogs.message(parent, carryOverNotWritten(carried.error()), MessageIcon::Stop);
    return dialog.plan().fileName;
}

} // namespace torvio
