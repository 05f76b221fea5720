/*
 * Runs the interactive import of results into a season file. importResults reads a chosen
 * Football.TXT file and hands the source to offerImport. offerImport first asks about every
 * unknown club spelling, then plans the import and either reports the errors, reports that the
 * file is up to date, or shows ImportDialog. The dialog keeps its own copies of folder, source,
 * names, options and plan: ticking a difference or the take-all box rebuilds the options and plans
 * again through replan, and showPlan redraws the report and the list from the current plan. Only
 * after the dialog is accepted and open edits are settled does offerImport write the plan, then
 * the carry-over file.
 */
#include "ui/import/ImportDialog.h"

#include "import/NewClubs.h"
#include "season/ProgramFolder.h"
#include "standings/CarryOverUpdate.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Fonts.h"
#include "ui/common/HelpKey.h"
#include "ui/common/WindowStyle.h"
#include "ui/import/ImportTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace torvio {

namespace {

// At most this many read errors are listed one by one; the rest is summed up in a single line, so
// 20 errors give 15 lines plus "… und 5 weitere".
constexpr int kProblemsShown = 15;

// The message names the result file when the source has no origin, otherwise the answer of that
// origin.
void reportProblems(QWidget* parent, Dialogs& dialogs, const SourceSeason& source,
                    const QList<ReadError>& errors)
{
    QStringList problems;
    for (const ReadError& error : errors.mid(0, kProblemsShown))
        problems << error.toString();
    if (errors.size() > kProblemsShown)
        problems << ImportTexts::moreProblems.arg(errors.size() - kProblemsShown);
    const QString what = source.origin.isEmpty()
                             ? ImportTexts::resultFile
                             : ImportTexts::answerOf.arg(source.origin);
    dialogs.message(parent, ImportTexts::notImported.arg(what, problems.join(QLatin1Char('\n'))),
                    MessageIcon::Stop);
}

// The short name the user gives a club new to the register, offering the
// proposed one; a short name the register has already makes the spelling
// another name of that club. No value when the user cancels.
std::optional<RegisterEntry> askShortName(QWidget* parent, Dialogs& dialogs,
                                          const TeamRegister& entries,
                                          const QList<RegisterEntry>& added,
                                          const QString& spelling, bool* sameClub)
{
    // The taken short names include the clubs already added in this same import, so the proposal
    // avoids those as well as the register's own.
    QStringList taken;
    for (const RegisterEntry& entry : entries + added)
        taken << entry.shortName;
    QString initial = proposeShortName(spelling, taken);
    // Repeats until the user cancels, accepts a known club, or types a short name that
    // newClubProblem accepts; after each refusal the typed name is offered again.
    for (;;) {
        const auto typed =
            dialogs.input(parent, ImportTexts::newClubPrompt.arg(spelling, QString()), initial);
        if (!typed)
            return std::nullopt;
        // The typed short name is trimmed and upper-cased and paired with the spelling as its long
        // name.
        const RegisterEntry entry{typed->trimmed().toUpper(), spelling};
        // The search covers only the register, case-insensitively; a clash with a club added in
        // this run is left to newClubProblem.
        const auto known = std::find_if(entries.cbegin(), entries.cend(), [&](const RegisterEntry& e) {
            return e.shortName.compare(entry.shortName, Qt::CaseInsensitive) == 0;
        });
        // A short name of the register: perhaps that club, spelled otherwise.
        if (known != entries.cend()) {
            // On yes, the result keeps the register's short name with the new spelling, and
            // sameClub tells the caller to file it among the same clubs, not the new ones.
            if (dialogs.question(parent,
                                 ImportTexts::sameClubQuestion.arg(known->shortName,
                                                                   known->longName, spelling),
                                 MessageIcon::Question, false)) {
                *sameClub = true;
                return RegisterEntry{known->shortName, spelling};
            }
            // On no, the question is asked again, offering what was typed.
            initial = entry.shortName;
            continue;
        }
        const QString problem = newClubProblem(entry, entries, added);
        if (problem.isEmpty()) {
            *sameClub = false;
            return entry;
        }
        dialogs.message(parent, ImportTexts::newClubRefused.arg(problem), MessageIcon::Exclamation);
        initial = entry.shortName;
    }
}

// Asks, for every spelling of the source that neither the register nor the
// name table knows, which club it is: one of the register (those it
// resembles first), or, where the season is yet to be created, a new club.
// No value when the user cancels any question: then nothing is written.
std::optional<ImportOptions> askAboutClubs(QWidget* parent, const AppState& state,
                                           Dialogs& dialogs, const SourceSeason& source,
                                           const ClubNames& names)
{
    // An unreadable register yields empty options rather than no value, so offerImport goes on to
    // planImport, which reports the damage.
    const auto entries = readRegisterFile(state.dataFolder.find(DataFolder::registerFileName()));
    if (!entries) // the plan reports the damaged register
        return ImportOptions{};
    // A new club is offered only when the data folder has no season file yet for the source's
    // start year.
    const bool creates = !state.dataFolder.contains(seasonFileNameForStartYear(source.startYear));
    // The full list is sorted locale-aware by long name; the look-alikes keep the register's own
    // order.
    TeamRegister sorted = *entries;
    std::sort(sorted.begin(), sorted.end(), [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.longName.localeAwareCompare(b.longName) < 0;
    });
    ImportOptions options;
    for (const QString& spelling : unknownClubs(source, *entries, names)) {
        // The clubs it resembles, then the new club, then the whole register.
        QStringList items;
        // Index-aligned with items, so the chosen index picks the short name directly.
        QStringList shortNames; // per item; empty: a new club
        // The look-alikes are texts of the form "long (short)", so each register entry is matched
        // by rebuilding that text.
        const QStringList alike = lookAlikes(spelling, *entries);
        for (const RegisterEntry& entry : *entries) {
            if (alike.contains(QStringLiteral("%1 (%2)").arg(entry.longName, entry.shortName))) {
                items << ImportTexts::sameClubItem.arg(entry.longName, entry.shortName);
                shortNames << entry.shortName;
            }
        }
        if (creates) {
            items << ImportTexts::newClubItem;
            shortNames << QString();
        }
        for (const RegisterEntry& entry : sorted) {
            // Entries without a short name are left out, because an empty short name marks the
            // new-club item.
            if (entry.shortName.isEmpty())
                continue;
            items << ImportTexts::sameClubItem.arg(entry.longName, entry.shortName);
            shortNames << entry.shortName;
        }
        const auto chosen = dialogs.choose(
            parent, ImportTexts::unknownClubPrompt.arg(spelling, ClubNames::fileName()), items);
        // A cancelled choice or an index outside the items ends all questioning with no value, and
        // so nothing is written.
        if (!chosen || *chosen < 0 || *chosen >= items.size())
            return std::nullopt;
        if (!shortNames[*chosen].isEmpty()) {
            options.sameClubs.append({shortNames[*chosen], spelling});
            continue;
        }
        // A spelling that clubNameProblem refuses cancels the whole import, not just this club.
        if (const QString problem = clubNameProblem(spelling); !problem.isEmpty()) {
            dialogs.message(parent, ImportTexts::newClubRefused.arg(problem), MessageIcon::Stop);
            return std::nullopt;
        }
        bool same = false;
        // Passing the new clubs chosen so far keeps later short names from clashing with them.
        const auto entry =
            askShortName(parent, dialogs, *entries, options.newClubs, spelling, &same);
        if (!entry)
            return std::nullopt;
        (same ? options.sameClubs : options.newClubs).append(*entry);
    }
    return options;
}

} // namespace

// The copies let replan plan again on its own, without the caller.
ImportDialog::ImportDialog(const AppState& state, SourceSeason source, ClubNames names,
                           const ImportOptions& options, const ImportPlan& plan, QWidget* parent)
    : QDialog(parent), m_folder(state.dataFolder), m_source(std::move(source)),
      m_names(std::move(names)), m_options(options), m_plan(plan)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(ImportTexts::windowTitle);
    installHelpKey(*this, HelpTopic::update);
    fillReadable(*this, state.windowBackColour);

    auto* layout = new QVBoxLayout(this);
    // A file by its name, an answer from the net by its source and address.
    const QString from =
        m_source.origin.isEmpty()
            ? ImportTexts::fromFile.arg(QFileInfo(m_source.fileName).fileName())
            : ImportTexts::fromNet.arg(m_source.origin, m_source.fileName);
    auto* heading = new QLabel(ImportTexts::heading.arg(from, m_plan.fileName), this);
    heading->setObjectName(QStringLiteral("lblImport"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    m_report = new QPlainTextEdit(this);
    m_report->setObjectName(QStringLiteral("txtBericht"));
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setFont(fixedPitchFont());
    layout->addWidget(m_report, 2);

    auto* listLabel = new QLabel(ImportTexts::differences, this);
    listLabel->setWordWrap(true);
    layout->addWidget(listLabel);
    m_differences = new QListWidget(this);
    m_differences->setObjectName(QStringLiteral("lstAbweichungen"));
    listLabel->setBuddy(m_differences);
    layout->addWidget(m_differences, 1);
    // m_filling blocks the itemChanged signals that showPlan causes while it refills the list;
    // without it each refill would start another replan.
    connect(m_differences, &QListWidget::itemChanged, this, [this] {
        if (!m_filling)
            replan();
    });
    m_takeAll = new QCheckBox(ImportTexts::takeAll, this);
    m_takeAll->setObjectName(QStringLiteral("chkAlleUebernehmen"));
    // While overwrite is set, showPlan disables every item of the list, so single ticks cannot be
    // changed.
    connect(m_takeAll, &QCheckBox::toggled, this, [this](bool all) {
        m_options.overwrite = all;
        replan();
    });
    layout->addWidget(m_takeAll);
    // Whether the list, its label and the take-all box are shown is decided once, from the plan
    // given to the constructor.
    const bool anyDifference = !m_plan.differences.isEmpty();
    listLabel->setVisible(anyDifference);
    m_differences->setVisible(anyDifference);
    m_takeAll->setVisible(anyDifference);

    auto* undoNote = new QLabel(ImportTexts::undoNote, this);
    undoNote->setObjectName(QStringLiteral("lblRueckgaengig"));
    undoNote->setWordWrap(true);
    layout->addWidget(undoNote);

    auto* buttons = new QDialogButtonBox(this);
    m_write = buttons->addButton(ImportTexts::write, QDialogButtonBox::AcceptRole);
    m_write->setObjectName(QStringLiteral("cmdSchreiben"));
    QPushButton* cancel = buttons->addButton(ImportTexts::cancel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    resize(820, 560);
    showPlan();
}

void ImportDialog::replan()
{
    // The chosen keys are rebuilt from scratch out of the ticked rows, using the keys that
    // showPlan stored under Qt::UserRole.
    m_options.take.clear();
    for (int i = 0; i < m_differences->count(); ++i) {
        const QListWidgetItem* item = m_differences->item(i);
        if (item->checkState() == Qt::Checked)
            m_options.take.insert(item->data(Qt::UserRole).toString());
    }
    const ImportResult result = planImport(m_source, m_folder, m_names, m_options);
    // On failure the previous plan stays shown, but the non-empty m_planError keeps the write
    // button disabled.
    if (result.ok()) {
        m_plan = result.plan;
        m_planError.clear();
    } else {
        // The data folder changed behind the window: say so, write nothing.
        m_planError = result.errors.front().toString();
    }
    showPlan();
}

void ImportDialog::showPlan()
{
    QStringList lines = m_plan.reportLines();
    // The failure message goes above the report, where it is seen first.
    if (!m_planError.isEmpty())
        lines.prepend(ImportTexts::replanFailed.arg(m_planError));
    m_report->setPlainText(lines.join(QLatin1Char('\n')));
    m_filling = true;
    // The current row is remembered before clearing, so the user's place survives the refill.
    const int row = m_differences->currentRow();
    m_differences->clear();
    for (const ImportDifference& difference : m_plan.differences) {
        auto* item = new QListWidgetItem(difference.text(m_plan.origin), m_differences);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(difference.taken ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, difference.key());
        if (m_options.overwrite)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // The clamp keeps the row in range: row 3 with two items left selects row 1; in an empty list
    // it gives -1, leaving no current row.
    m_differences->setCurrentRow(std::min(row, m_differences->count() - 1));
    m_filling = false;
    // Writing is possible only without a plan error and with something to write: changes to the
    // season or new spellings for the name table.
    m_write->setEnabled(m_planError.isEmpty() &&
                        (m_plan.hasChanges() || !m_plan.addedSpellings.isEmpty()));
    m_write->setDefault(m_write->isEnabled());
}

QString importResults(QWidget* parent, AppState& state, Dialogs& dialogs)
{
    const QString path = dialogs.openFile(parent, ImportTexts::openCaption, QDir::homePath(),
                                          ImportTexts::openFilter);
    // An empty path means the user cancelled the file dialog.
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

QString offerImport(QWidget* parent, AppState& state, Dialogs& dialogs, SourceSeason source)
{
    // The name table combines the data folder's own table with the one shipped beside the
    // application.
    ClubNames names =
        ClubNames::load(state.dataFolder, findShippedData(QCoreApplication::applicationDirPath()));
    // A spelling nobody knows is never matched or added without the user's
    // word: which club of the register it is, or a new one.
    const auto options = askAboutClubs(parent, state, dialogs, source, names);
    if (!options)
        return {};
    const ImportResult result = planImport(source, state.dataFolder, names, *options);
    if (!result.ok()) {
        reportProblems(parent, dialogs, source, result.errors);
        return {};
    }
    // With no changes, differences or new spellings, only the report's first line is shown as the
    // up-to-date message, and no dialog opens.
    if (!result.plan.hasChanges() && result.plan.differences.isEmpty() &&
        result.plan.addedSpellings.isEmpty()) {
        dialogs.message(parent,
                        ImportTexts::upToDate.arg(result.plan.reportLines().value(0)),
                        MessageIcon::Information);
        return {};
    }
    ImportDialog dialog(state, std::move(source), std::move(names), *options, result.plan, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // No write behind a window that holds edits of the season.
    if (!settleOpenEdits(state)) {
        dialogs.message(parent, ImportTexts::notWritten.arg(ImportTexts::editsOpen),
                        MessageIcon::Exclamation);
        return {};
    }
    // The dialog's plan reflects the user's ticks, not the first plan.
    const ImportPlan& plan = dialog.plan();
    if (const WriteResult written = writeImport(state.dataFolder, plan); !written) {
        dialogs.message(parent, ImportTexts::notWritten.arg(written.error().toString()),
                        MessageIcon::Stop);
        return {};
    }
    // The last result of a season brings its carry-over file with it.
    if (const WriteResult carried = writeCarryOverIfComplete(state.dataFolder, plan.season);
        !carried)
        dialogs.message(parent, carryOverNotWritten(carried.error()), MessageIcon::Stop);
    // This is reached even when the carry-over write failed; only a failed season-file write
    // returns early.
    seasonFileWritten(state, plan.fileName);
    return plan.fileName;
}

} // namespace torvio
