/*
 * Implements the table tab: step and highlight buttons, a caption bar with three group labels, and
 * a tree view of the overall table. `build()` creates the widgets. `refresh()` keeps a pointer to
 * the overall table it is given, copies its rows and resets any highlight, so that table must
 * outlive later calls to `fill()`. `fill()` redraws every row from `m_rows` according to
 * `m_highlight` and `m_showChanges`; the reorder and toggle methods change those and refill.
 * `placeCaptions` keeps the group labels over their columns whenever a column is resized.
 */
#include "ui/main/OverallTablePage.h"

#include "standings/TableOrders.h"
#include "standings/TableText.h"
#include "ui/common/AppState.h"
#include "ui/common/StepIcons.h"
#include "ui/common/WindowStyle.h"
#include "ui/main/MainTexts.h"
#include "ui/main/TableViews.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace torvio {

namespace {

// Columns above `VisibleCount` are the hidden ones and are left-aligned; every other column not
// listed is a number and is right-aligned.
Qt::Alignment columnAlignment(int column) // 1-based
{
    switch (column) {
    case TableColumn::Rank:
    case TableColumn::Name:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TableColumn::LastPlacement:
    case TableColumn::Marker:
    case TableColumn::Goals:
    case TableColumn::Deduction:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return column > TableColumn::VisibleCount ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignRight | Qt::AlignVCenter;
    }
}

QToolButton* pictureButton(StepPicture picture, const QString& tip, const QString& name)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(stepIcon(picture));
    button->setToolTip(tip);
    button->setAutoRaise(false);
    return button;
}

QLabel* groupCaption(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->setMargin(1);
    return label;
}

// The caption background stays this colour; `setCaption` changes only its text colour.
const QColor kCaptionYellow(255, 255, 224);

} // namespace

OverallTablePage::OverallTablePage(QWidget* parent) : MainPage(parent)
{
}

void OverallTablePage::build()
{
    m_back = pictureButton(StepPicture::Left, MainTexts::stepBackTip, QStringLiteral("cmdSptZurueck"));
    m_current = pictureButton(StepPicture::Current, MainTexts::currentTip, QStringLiteral("cmdAktTabelle"));
    m_forward = pictureButton(StepPicture::Right, MainTexts::stepForwardTip, QStringLiteral("cmdSptVor"));
    m_attack = new QPushButton(MainTexts::bestAttack);
    m_attack->setObjectName(QStringLiteral("cmdBesterSturm"));
    m_defence = new QPushButton(MainTexts::bestDefence);
    m_defence->setObjectName(QStringLiteral("cmdBesteAbwehr"));
    QFont bold = m_attack->font();
    bold.setBold(true);
    m_attack->setFont(bold);
    m_defence->setFont(bold);
    // Coloured through the palette: a style sheet would put the whole
    // page's drawing through the slower style-sheet style.
    for (auto [button, colour] : {std::pair{m_attack, QColor(0, 0, 192)}, std::pair{m_defence, QColor(0, 128, 0)}}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, colour);
        button->setPalette(palette);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_current);
    buttons->addWidget(m_forward);
    buttons->addSpacing(20);
    buttons->addWidget(m_attack);
    buttons->addWidget(m_defence);
    buttons->addStretch();

    m_captionBar = new QWidget;
    m_captionBar->setObjectName(QStringLiteral("captionBar"));
    m_captionOverall = groupCaption(MainTexts::groupOverall, QStringLiteral("lblGesamt"), m_captionBar);
    QFont captionFont = m_captionOverall->font();
    captionFont.setBold(true);
    m_captionOverall->setFont(captionFont);
    m_captionHome = groupCaption(MainTexts::groupHome, QStringLiteral("lblHeim"), m_captionBar);
    m_captionAway = groupCaption(MainTexts::groupAway, QStringLiteral("lblAusw"), m_captionBar);
    fillBackground(*m_captionHome, kLightGreen, Qt::black);
    fillBackground(*m_captionAway, kLightRed, Qt::black);
    fillBackground(*m_captionOverall, kCaptionYellow, Qt::black);
    // The bar has no layout: `placeCaptions` positions the labels by hand, so its height is fixed
    // to fit them with a 2-pixel margin.
    m_captionBar->setFixedHeight(m_captionOverall->sizeHint().height() + 2);

    m_view = makeListView(QStringLiteral("lvTabelle"), overallHeaders(GoalRule::Difference));
    // The index is 0-based, so this hides 1-based columns `VisibleCount`+1 to `Count`, the same
    // ones `columnAlignment` treats as hidden.
    for (int c = TableColumn::VisibleCount; c < TableColumn::Count; ++c)
        m_view->setColumnHidden(c, true);
    for (int c = 1; c <= TableColumn::Count; ++c)
        m_view->headerItem()->setTextAlignment(c - 1, columnAlignment(c));
    m_view->header()->setSectionsClickable(true);
    // Any column resize, including those made by `fitListView`, moves the captions.
    connect(m_view->header(), &QHeaderView::sectionResized, this, &OverallTablePage::placeCaptions);
    connect(m_view->header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Header sections are 0-based while `TableColumn` is 1-based, hence the -1.
        if (section == TableColumn::LastPlacement - 1)
            emit lastPlacementHeaderClicked();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_captionBar);
    layout->addWidget(m_view);
    layout->addStretch();
}

const Table& OverallTablePage::table() const
{
    // Before the first refresh, an empty static table is returned instead of a null reference.
    static const Table none;
    return m_table ? *m_table : none;
}

QString OverallTablePage::title() const
{
    return MainTexts::tabTable;
}

void OverallTablePage::refresh(const AppState& state, const ShownTables& tables)
{
    const Table& table = tables.overall;
    m_table = &table;
    m_rows = table.rows;
    m_favouriteShort = state.season.favouriteShort;
    // Each refresh drops any attack or defence order and the placement-change view.
    m_highlight = Highlight::None;
    m_showChanges = false;
    // Header texts depend on the table's goal rule, so they are set again on every refresh.
    const QStringList headers = overallHeaders(table.goalRule);
    m_view->setHeaderLabels(headers);
    fill();
    m_view->setHidden(table.rows.empty()); // no season: no empty table either
}

void OverallTablePage::fill()
{
    // Painting is off while the view is cleared and refilled, so it repaints once rather than for
    // every item.
    m_view->setUpdatesEnabled(false);
    m_view->clear();
    const QString valueTip = goalValueTooltip(m_table->goalRule);
    QTreeWidgetItem* favourite = nullptr;
    for (size_t position = 0; position < m_rows.size(); ++position) {
        const StandingsRow& row = m_rows[position];
        const QStringList texts = overallRowTexts(row, *m_table);
        auto* item = new QTreeWidgetItem;
        for (int c = 1; c <= TableColumn::Count; ++c) {
            CellStyle style;
            switch (c) {
            case TableColumn::LastPlacement: style.toolTip = MainTexts::lastPlacementTip; break;
            // The favourite club, matched by short name, gets a bold name and becomes the current
            // item below; an empty short name matches no club.
            case TableColumn::Name: style.bold = !m_favouriteShort.isEmpty() && row.shortName == m_favouriteShort; break;
            case TableColumn::Marker: style.toolTip = markerTooltip(row.marker); break;
            case TableColumn::GoalValue: style.toolTip = valueTip; break;
            case TableColumn::Points: style.bold = m_highlight != Highlight::Defence; break;
            case TableColumn::Deduction:
                style.toolTip = MainTexts::deductionTip;
                if (row.deduction > 0)
                    style.colour = kAwayRed;
                break;
            case TableColumn::Goals:
                if (m_highlight == Highlight::Attack)
                    style = CellStyle{true, kBlue, {}};
                else if (m_highlight == Highlight::Defence)
                    style = CellStyle{true, kHomeGreen, {}};
                break;
            default:
                if (c >= TableColumn::HomeFirst && c < TableColumn::AwayFirst)
                    style.colour = kHomeGreen;
                else if (c >= TableColumn::AwayFirst && c <= TableColumn::VisibleCount)
                    style.colour = kAwayRed;
                // The sixth column of each home and away group carries the goal-value tip.
                if (c == TableColumn::HomeFirst + 5 || c == TableColumn::AwayFirst + 5)
                    style.toolTip = valueTip;
                break;
            }
            QString text = texts.at(c - 1);
            if (c == TableColumn::LastPlacement && m_showChanges && row.lastPlacement) {
                // Example: last placement 5, now at position index 2 (place 3), gives a change of
                // 5 − 3 = 2; a positive change is shown green (moved up), a negative one red, and
                // no change grey.
                text = placementChangeText(*row.lastPlacement, int(position) + 1);
                const int change = *row.lastPlacement - (int(position) + 1);
                style.colour = change > 0 ? kHomeGreen : change < 0 ? kAwayRed : kGrey;
            }
            setCell(item, c - 1, text, style);
            item->setTextAlignment(c - 1, columnAlignment(c));
        }
        m_view->addTopLevelItem(item);
        if (!m_favouriteShort.isEmpty() && row.shortName == m_favouriteShort)
            favourite = item;
    }
    // Fits the columns before the captions are placed, so they follow the new widths.
    fitListView(m_view);
    if (favourite)
        m_view->setCurrentItem(favourite);
    else
        m_view->clearSelection();
    m_view->setUpdatesEnabled(true);
    // Without a table the group captions would float over nothing.
    for (QLabel* caption : {m_captionOverall, m_captionHome, m_captionAway})
        caption->setVisible(!m_rows.empty());
    placeCaptions();
}

void OverallTablePage::placeCaptions()
{
    auto groupWidth = [this](int firstColumn, int lastColumn, int lessPerColumn) {
        int width = 0;
        for (int c = firstColumn; c <= lastColumn; ++c)
            width += m_view->columnWidth(c - 1) - lessPerColumn;
        return width;
    };
    // The overall caption starts at the `Marker` column: the view's frame plus the widths of all
    // columns before it.
    int x0 = m_view->frameWidth();
    for (int c = 1; c < TableColumn::Marker; ++c)
        x0 += m_view->columnWidth(c - 1);
    // The overall group counts each column 1 pixel narrower, and each caption is 2 pixels narrower
    // than its group. For example, three columns of 40 give 117 and a caption 115 wide.
    const int overall = groupWidth(TableColumn::Marker, TableColumn::Deduction, 1);
    const int home = groupWidth(TableColumn::HomeFirst, TableColumn::AwayFirst - 1, 0);
    const int away = groupWidth(TableColumn::AwayFirst, TableColumn::VisibleCount, 0);
    const int h = m_captionBar->height();
    m_captionOverall->setGeometry(x0, 0, overall - 2, h);
    m_captionHome->setGeometry(x0 + overall, 0, home - 2, h);
    m_captionAway->setGeometry(x0 + overall + home, 0, away - 2, h);
    // A minimum width keeps all three captions inside the bar.
    m_captionBar->setMinimumWidth(x0 + overall + home + away);
}

void OverallTablePage::reorderByAttack()
{
    // Does nothing before the first refresh, when there is no table to reorder.
    if (!m_table)
        return;
    m_rows = rowsByAttack(*m_table);
    m_highlight = Highlight::Attack;
    fill();
}

void OverallTablePage::reorderByDefence()
{
    if (!m_table)
        return;
    m_rows = rowsByDefence(*m_table);
    m_highlight = Highlight::Defence;
    fill();
}

void OverallTablePage::toggleLastPlacement()
{
    // Refills from the current order, so an attack or defence order is kept.
    m_showChanges = !m_showChanges;
    fill();
}

void OverallTablePage::setCaption(const QString& text, const QColor& colour, Qt::Alignment alignment)
{
    // The colour is stored and used for the caption text; `setCaptionText` leaves it as it is.
    m_captionColour = colour;
    fillBackground(*m_captionOverall, kCaptionYellow, colour);
    setCaptionText(text, alignment);
}

void OverallTablePage::setCaptionText(const QString& text, Qt::Alignment alignment)
{
    m_captionOverall->setText(text);
    m_captionOverall->setAlignment(alignment | Qt::AlignVCenter);
}

} // namespace torvio
