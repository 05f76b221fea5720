/*
 * Shows the season's clubs in one list and, while a new season's clubs are chosen, the register of
 * all clubs beside it, with arrows to move clubs between the two. Choosing starts in
 * proposeSeasonTeams, which fills both lists and shows the register. It ends in confirmClubs,
 * which copies the names into the shared season once the season list holds exactly teamCount rows,
 * then emits clubsConfirmed. For a loaded season, buttons beside the list set the favourite,
 * toggle markers and enter deductions on the selected row, write to the season's team at the same
 * position and emit changed.
 */
#include "ui/editor/TeamsTab.h"

#include "season/EntryRules.h"
#include "season/NewSeason.h"
#include "season/TeamRegister.h"
#include "standings/CarryOverUpdate.h"
#include "standings/TableText.h"
#include "text/FixedWidth.h"
#include "text/Windows1252.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/StepIcons.h"
#include "ui/editor/EditorTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

namespace {
// Columns of the season list; Number is the 1-based position, and Marker holds the letters that
// the marker buttons toggle.
enum SeasonColumn
{
    Number,
    LongName,
    ShortName,
    Deduction,
    Marker
};
// A register row with this text in both columns is the entry for typing a new club, never a club
// itself.
const QString kNeu = QStringLiteral("NEU");
} // namespace

// The season's clubs and, beside them, the register of all clubs.
void TeamsTab::buildLists()
{
    m_season = new QTreeWidget;
    m_season->setObjectName(QStringLiteral("lvSaisonTeams"));
    m_season->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Saison-Mannschaften"),
                               QStringLiteral("Kurzname"), QStringLiteral("Pkt-Abz"), QString()});
    m_season->headerItem()->setTextAlignment(Deduction, Qt::AlignCenter);
    m_season->setRootIsDecorated(false);
    // Several rows can be selected so that the right arrow removes them all at once; the edit
    // buttons act only on a current row that is also selected.
    m_season->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_season->setColumnWidth(Number, 36);
    m_season->setColumnWidth(LongName, 200);
    m_season->setColumnWidth(ShortName, 70);
    m_season->setColumnWidth(Deduction, 60);

    m_register = new QTreeWidget;
    m_register->setObjectName(QStringLiteral("lvAllTeams"));
    m_register->setHeaderLabels({QStringLiteral("Mannschaft"), QStringLiteral("Kurz-Name")});
    m_register->setRootIsDecorated(false);
    m_register->setColumnWidth(0, 200);
    // A click on the NEU row starts typing a new club at once; any other row is only selected, for
    // the left arrow.
    connect(m_register, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->text(1) == kNeu && item->text(0) == kNeu)
            newClubInput(item);
    });
    m_registerHeading = new QLabel(EditorTexts::allTeams);
    m_registerHeading->setObjectName(QStringLiteral("Label4"));
}

// The arrows between the two lists and the confirming button.
void TeamsTab::buildMoveButtons()
{
    m_toSeason = new QToolButton;
    m_toSeason->setObjectName(QStringLiteral("cmdAll2Akt"));
    m_toSeason->setIcon(stepIcon(StepPicture::Left));
    m_toSeason->setToolTip(EditorTexts::toSeasonTip);
    m_fromSeason = new QToolButton;
    m_fromSeason->setObjectName(QStringLiteral("cmdAkt2All"));
    m_fromSeason->setIcon(stepIcon(StepPicture::Right));
    m_fromSeason->setToolTip(EditorTexts::fromSeasonTip);
    m_confirm = new QPushButton(EditorTexts::confirmTeams);
    m_confirm->setObjectName(QStringLiteral("cmdTeamsOK"));
    connect(m_toSeason, &QToolButton::clicked, this, &TeamsTab::addSelectedClub);
    connect(m_fromSeason, &QToolButton::clicked, this, &TeamsTab::removeSelectedClubs);
    connect(m_confirm, &QPushButton::clicked, this, &TeamsTab::confirmClubs);
}

void TeamsTab::buildFavourite()
{
    m_favouriteFrame = new QGroupBox(EditorTexts::favouriteFrame);
    m_favouriteFrame->setObjectName(QStringLiteral("Frame2"));
    m_favourite = new QLineEdit;
    m_favourite->setObjectName(QStringLiteral("txtLiebMann"));
    m_favourite->setReadOnly(true);
    m_favourite->setAlignment(Qt::AlignCenter);
    m_favourite->setToolTip(EditorTexts::favouriteTip);
    connect(m_favourite, &QLineEdit::textChanged, this, &TeamsTab::favouriteChanged);
    auto* favLayout = new QVBoxLayout(m_favouriteFrame);
    favLayout->addWidget(m_favourite);
}

// Favourite, markers and deduction of the selected club.
void TeamsTab::buildEditButtons()
{
    // showSeason keeps these buttons hidden once startNewSeason has marked the tab as setting up a
    // new season.
    m_editButtons = new QWidget;
    auto* buttons = new QGridLayout(m_editButtons);
    auto button = [this](const QString& text, const QString& tip, const char* name) {
        auto* b = new QPushButton(text);
        b->setToolTip(tip);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton* fav =
        button(EditorTexts::setFavourite, EditorTexts::setFavouriteTip, "cmdLiebmann");
    QPushButton* noFav =
        button(EditorTexts::noFavourite, EditorTexts::noFavouriteTip, "cmdDelLiebMann");
    QPushButton* champ = button(EditorTexts::champion, EditorTexts::championTip, "cmdMeisterMark");
    QPushButton* promo =
        button(EditorTexts::promoted, EditorTexts::promotedTip, "cmdAufsteigerMark");
    QPushButton* cup =
        button(EditorTexts::cupWinner, EditorTexts::cupWinnerTip, "cmdPokalsiegerMark");
    QPushButton* ded = button(EditorTexts::deduction, EditorTexts::deductionTip, "cmdPunkteabzug");
    buttons->addWidget(fav, 0, 0);
    buttons->addWidget(noFav, 0, 1);
    buttons->addWidget(champ, 1, 0);
    buttons->addWidget(promo, 1, 1);
    buttons->addWidget(cup, 2, 0);
    buttons->addWidget(ded, 2, 1);
    connect(fav, &QPushButton::clicked, this, &TeamsTab::setFavourite);
    connect(noFav, &QPushButton::clicked, this, &TeamsTab::clearFavourite);
    // Each marker button adds its letter, or removes it when the letter is already there.
    connect(champ, &QPushButton::clicked, this, [this] { toggleMarker(QLatin1Char('M')); });
    connect(promo, &QPushButton::clicked, this, [this] { toggleMarker(QLatin1Char('A')); });
    connect(cup, &QPushButton::clicked, this, [this] { toggleMarker(QLatin1Char('P')); });
    connect(ded, &QPushButton::clicked, this, &TeamsTab::enterDeduction);
}

TeamsTab::TeamsTab(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs)
{
    buildLists();
    buildMoveButtons();
    buildFavourite();
    buildEditButtons();

    m_registerBox = new QWidget;
    auto* registerLayout = new QHBoxLayout(m_registerBox);
    registerLayout->setContentsMargins(0, 0, 0, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(m_toSeason);
    arrows->addWidget(m_fromSeason);
    arrows->addStretch();
    auto* registerColumn = new QVBoxLayout;
    registerColumn->addWidget(m_registerHeading);
    registerColumn->addWidget(m_register);
    auto* side = new QVBoxLayout;
    side->addWidget(m_favouriteFrame);
    side->addWidget(m_editButtons);
    side->addWidget(m_confirm);
    side->addStretch();
    registerLayout->addLayout(arrows);
    registerLayout->addLayout(registerColumn, 1);
    m_season->setMinimumWidth(470);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_season, 3);
    layout->addWidget(m_registerBox, 3);
    layout->addLayout(side, 2);
    // Hidden from the start, so choosingClubs is false until proposeSeasonTeams shows the
    // register.
    m_registerBox->hide();
    m_confirm->hide();
}

// Each added row renumbers the whole list, so the Number column shows positions from 1 to the row
// count.
void TeamsTab::addSeasonRow(const RegisterEntry& club, int deduction, const QString& marker)
{
    auto* item = new QTreeWidgetItem;
    item->setText(LongName, club.longName);
    item->setText(ShortName, club.shortName);
    item->setText(Deduction, QString::number(deduction));
    item->setText(Marker, marker);
    item->setTextAlignment(Deduction, Qt::AlignCenter);
    item->setToolTip(Deduction, QStringLiteral(" Punktabzug "));
    item->setToolTip(Marker, markerTooltip(marker));
    m_season->addTopLevelItem(item);
    renumber();
}

void TeamsTab::renumber()
{
    for (int i = 0; i < m_season->topLevelItemCount(); ++i)
        m_season->topLevelItem(i)->setText(Number, rightIn(i + 1, 2));
}

void TeamsTab::showSeason()
{
    const Season& season = m_state.season;
    m_season->clear();
    // Teams are numbered from 1, so row i-1 holds team i; the edit buttons depend on this match
    // between row and team.
    for (int i = 1; i <= season.teamCount(); ++i) {
        const Team& t = season.team(i);
        addSeasonRow({t.shortName, t.longName}, t.deduction, t.marker);
    }
    const int fav = season.favouriteIndex();
    // Signals are blocked while the favourite is filled, so loading does not emit favouriteChanged
    // and mark the season changed.
    m_favourite->blockSignals(true);
    // Without a positive favourite index there is no team whose long name can be shown, so the
    // stored short name is shown as it stands.
    m_favourite->setText(fav > 0 ? season.team(fav).longName : season.favouriteShort);
    m_favourite->blockSignals(false);
    refreshBold();
    if (fav > 0)
        m_season->setCurrentItem(m_season->topLevelItem(fav - 1));
    m_registerBox->hide();
    m_confirm->hide();
    m_favouriteFrame->show();
    m_editButtons->setVisible(!m_newSeason);
}

void TeamsTab::startNewSeason()
{
    // Marks the tab as setting up a new season; showSeason then keeps the edit buttons hidden.
    m_newSeason = true;
    m_editButtons->hide();
    m_registerHeading->hide();
    m_favourite->blockSignals(true);
    m_favourite->clear();
    m_favourite->blockSignals(false);
    m_season->clear();
    m_register->clear();
}

bool TeamsTab::choosingClubs() const
{
    // Choosing is read from the register box's visibility: proposeSeasonTeams shows the box, and
    // showSeason and confirmClubs hide it.
    return !m_registerBox->isHidden();
}

void TeamsTab::proposeSeasonTeams(int startYear)
{
    Season& season = m_state.season;
    m_season->clear();
    // startBlankPlan sets the season up from the proposed clubs, and at most teamCount of them are
    // listed; e.g. 20 proposed clubs for a season of 18 list only the first 18.
    const CarryOverProposal proposal = proposeCarriedOverClubs(m_state.dataFolder, startYear);
    startBlankPlan(season, proposal.clubs);
    for (int i = 0; i < proposal.clubs.size() && i < season.teamCount(); ++i)
        addSeasonRow(proposal.clubs.at(i), 0, QString());
    m_register->clear();
    // A register that cannot be read offers no clubs, as an empty one does.
    const ReadResult<TeamRegister> all =
        readRegisterFile(m_state.dataFolder.find(DataFolder::registerFileName()));
    for (const RegisterEntry& e : all ? *all : TeamRegister())
        m_register->addTopLevelItem(new QTreeWidgetItem(QStringList{e.longName, e.shortName}));
    // The NEU row goes last, after every club read from the register.
    m_register->addTopLevelItem(new QTreeWidgetItem(QStringList{kNeu, kNeu}));
    fitRegisterWidth();
    m_registerBox->show();
    m_registerHeading->show();
    m_favouriteFrame->hide();
    updateConfirmVisibility();
    // The proposal's notices come after the lists are shown: open matchdays of the previous season
    // as information, a failed write as a stop.
    if (!proposal.openMatchdays.isEmpty())
        m_dialogs.message(this,
                          EditorTexts::previousSeasonOpen(proposal.previousLabel,
                                                          proposal.openMatchdays),
                          MessageIcon::Information);
    if (!proposal.writeFailure.isEmpty())
        m_dialogs.message(this, proposal.writeFailure, MessageIcon::Stop);
}

// Every short name stands whole beside the long names, with room for the
// vertical scroll bar, so that the list never scrolls sideways.
void TeamsTab::fitRegisterWidth()
{
    QHeaderView* header = m_register->header();
    header->setStretchLastSection(false); // else the width measured is the stretched one
    m_register->resizeColumnToContents(1);
    const int columns = m_register->columnWidth(0) + m_register->columnWidth(1);
    header->setStretchLastSection(true);
    // The minimum width is both columns, plus the scroll bar's width and the frame on both sides.
    m_register->setMinimumWidth(columns + m_register->verticalScrollBar()->sizeHint().width() +
                                2 * m_register->frameWidth());
}

void TeamsTab::updateConfirmVisibility()
{
    // Visible only while choosing and when the list holds exactly teamCount rows, e.g. 18 of 18;
    // one row more or less hides the button.
    m_confirm->setVisible(choosingClubs() &&
                          m_season->topLevelItemCount() == m_state.season.teamCount());
}

void TeamsTab::addSelectedClub()
{
    const int n = m_state.season.teamCount();
    if (m_register->topLevelItemCount() == 0) {
        m_dialogs.message(this, EditorTexts::registerEmpty, MessageIcon::Exclamation);
        return;
    }
    if (m_season->topLevelItemCount() >= n) {
        m_dialogs.message(this, EditorTexts::seasonFull(n), MessageIcon::Exclamation);
        return;
    }
    QTreeWidgetItem* chosen = m_register->currentItem();
    // The current item must also be selected, so a row that only has the focus after being
    // deselected does not count.
    if (!chosen || !chosen->isSelected()) {
        m_dialogs.message(this, EditorTexts::noneSelected, MessageIcon::Exclamation);
        return;
    }
    if (chosen->text(0) == kNeu && chosen->text(1) == kNeu) {
        m_dialogs.message(this, EditorTexts::enterNameFirst, MessageIcon::Information);
        newClubInput(chosen);
        return;
    }
    for (int i = 0; i < m_season->topLevelItemCount(); ++i) {
        // Duplicates are found by short name only; two clubs with the same long name but different
        // short names both pass.
        if (m_season->topLevelItem(i)->text(ShortName) == chosen->text(1)) {
            m_dialogs.message(
                this, EditorTexts::alreadyInSeason(m_season->topLevelItem(i)->text(LongName)),
                MessageIcon::Exclamation);
            return;
        }
    }
    // RegisterEntry takes the short name first, then the long name, the reverse of the register's
    // column order.
    addSeasonRow({chosen->text(1), chosen->text(0)}, 0, QString());
    updateConfirmVisibility();
}

void TeamsTab::removeSelectedClubs()
{
    if (m_season->topLevelItemCount() == 0) {
        m_dialogs.message(this, EditorTexts::seasonEmpty, MessageIcon::Exclamation);
        return;
    }
    const QList<QTreeWidgetItem*> selected = m_season->selectedItems();
    if (selected.isEmpty()) {
        m_dialogs.message(this, EditorTexts::noneSelected, MessageIcon::Exclamation);
        return;
    }
    // Deleting the items removes them from the list; renumbering then closes the gaps in Number.
    qDeleteAll(selected);
    renumber();
    updateConfirmVisibility();
}

// Asks again until a name fits the code page; cancelling returns nullopt.
std::optional<QString> TeamsTab::askClubName(const QString& prompt)
{
    QString initial;
    for (;;) {
        const auto typed = m_dialogs.input(this, prompt, initial);
        if (!typed)
            return std::nullopt;
        // The season file is Windows-1252: a character it cannot hold would
        // arrive there as '?'. The user writes the name again, offered the
        // nearest spelling the file can hold.
        const QStringList outside = charactersOutsideWindows1252(*typed);
        if (outside.isEmpty())
            return typed;
        const QString proposal = nearestWindows1252(*typed);
        const bool proposalFits = charactersOutsideWindows1252(proposal).isEmpty();
        m_dialogs.message(this,
                          EditorTexts::notInCodePage(outside, proposalFits ? proposal : QString()),
                          MessageIcon::Exclamation);
        // The next prompt is filled with the proposal only when it fits; otherwise it is filled
        // with the name as typed.
        initial = proposalFits ? proposal : *typed;
    }
}

void TeamsTab::newClubInput(QTreeWidgetItem* neu)
{
    const auto longName = askClubName(EditorTexts::newTeamLong);
    // Cancelling either name leaves the NEU row as it is; an empty short name also ends the input.
    if (!longName)
        return;
    const auto shortName = askClubName(EditorTexts::newTeamShort);
    if (!shortName || shortName->isEmpty())
        return;
    // The short name's field holds five characters, as the season file
    // does; then the register's own rules: a short name of capitals or
    // digits not in use, a long name the files can hold and not yet there.
    const RegisterEntry entry{shortName->trimmed().left(kMaxShortNameLength).toUpper(),
                              longName->trimmed()};
    // Every register row except the NEU row and the row being filled is checked against, so a club
    // typed a moment ago counts as known for the next one.
    TeamRegister known;
    for (int i = 0; i < m_register->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_register->topLevelItem(i);
        if (item != neu && item->text(0) != kNeu)
            known.append({item->text(1), item->text(0)});
    }
    if (const QString problem = newClubProblem(entry, known); !problem.isEmpty()) {
        m_dialogs.message(this, QStringLiteral(" %1 ").arg(problem), MessageIcon::Exclamation);
        return;
    }
    // The NEU row becomes the new club and a fresh NEU row is added at the end, so the register
    // keeps one entry for typing; the new club is in the register list but not yet in the season.
    neu->setText(0, entry.longName);
    neu->setText(1, entry.shortName);
    m_register->addTopLevelItem(new QTreeWidgetItem(QStringList{kNeu, kNeu}));
}

void TeamsTab::confirmClubs()
{
    Season& season = m_state.season;
    const int n = season.teamCount();
    // Does nothing unless the list holds exactly teamCount rows, the same rule that shows the
    // button.
    if (m_season->topLevelItemCount() != n)
        return;
    // Only the names are copied; row i-1 becomes team i, so the list's order becomes the season's
    // team order.
    for (int i = 1; i <= n; ++i) {
        QTreeWidgetItem* row = m_season->topLevelItem(i - 1);
        season.team(i).longName = row->text(LongName);
        season.team(i).shortName = row->text(ShortName);
    }
    m_registerBox->hide();
    m_confirm->hide();
    m_favouriteFrame->show();
    // SeasonEditor answers by refilling the pairing tab and switching to it.
    emit clubsConfirmed();
}

QTreeWidgetItem* TeamsTab::selectedSeasonRow() const
{
    // A row counts only when it is both current and selected; otherwise the edit buttons do
    // nothing.
    QTreeWidgetItem* item = m_season->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

void TeamsTab::toggleMarker(QChar letter)
{
    QTreeWidgetItem* row = selectedSeasonRow();
    if (!row)
        return;
    // The row's position plus one is the season's team number.
    const int team = m_season->indexOfTopLevelItem(row) + 1;
    QString marker = row->text(Marker);
    // E.g. with marker "MA", the champion button leaves "A", and the cup button then makes "AP".
    if (marker.contains(letter))
        marker.remove(letter);
    else
        marker.append(letter);
    marker = marker.trimmed();
    row->setText(Marker, marker);
    m_state.season.team(team).marker = marker;
    emit changed();
}

void TeamsTab::enterDeduction()
{
    QTreeWidgetItem* row = selectedSeasonRow();
    if (!row)
        return;
    const auto text =
        m_dialogs.input(this, QStringLiteral("Punktabzug für ") + row->text(LongName), QString());
    if (!text)
        return;
    int value = 0;
    // Input that parseDeduction rejects leaves both the row and the season unchanged.
    if (!parseDeduction(*text, &value)) {
        m_dialogs.message(this, EditorTexts::invalidInput, MessageIcon::Stop);
        return;
    }
    // The list shows the text as typed, while the season gets the parsed value.
    row->setText(Deduction, *text);
    m_state.season.team(m_season->indexOfTopLevelItem(row) + 1).deduction = value;
    emit changed();
}

void TeamsTab::refreshBold()
{
    for (int i = 0; i < m_season->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_season->topLevelItem(i);
        QFont f = row->font(LongName);
        // Rows are bolded where the long name equals the favourite's shown text; an empty
        // favourite bolds no row.
        f.setBold(!m_favourite->text().isEmpty() && row->text(LongName) == m_favourite->text());
        row->setFont(LongName, f);
    }
}

void TeamsTab::setFavourite()
{
    QTreeWidgetItem* row = selectedSeasonRow();
    if (!row)
        return;
    // The season keeps the short name while the field shows the long name; the field's textChanged
    // signal emits favouriteChanged, which marks the season changed.
    m_state.season.favouriteShort = row->text(ShortName);
    m_favourite->setText(row->text(LongName));
    refreshBold();
}

void TeamsTab::clearFavourite()
{
    // Clearing emits favouriteChanged through the field, just as setting does.
    m_state.season.favouriteShort.clear();
    m_favourite->setText(QString());
    refreshBold();
}

} // namespace torvio
