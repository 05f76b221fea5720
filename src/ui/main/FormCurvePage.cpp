/*
 * Shows every club's overall figures beside three form curves (all games, home and away) with a
 * legend under the list. build creates the list and legend once; refresh fills the list from the
 * overall table of the shown range, stresses the favourite club and selects its row.
 */
#include "ui/main/FormCurvePage.h"

#include "standings/TableText.h"
#include "ui/common/AppState.h"
#include "ui/common/Fonts.h"
#include "ui/main/MainTexts.h"
#include "ui/main/TableViews.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace torvio {

FormCurvePage::FormCurvePage(QWidget* parent) : MainPage(parent)
{
}

void FormCurvePage::build()
{
    // Twelve columns: the overall figures in 0–8, then the three curves in 9–11; the header of
    // column 7 is replaced in refresh by the goal rule.
    m_view = makeListView(QStringLiteral("lvFormkurven"),
                          {QStringLiteral("#"), QStringLiteral("Verein"), QStringLiteral("Sp"),
                           QStringLiteral("gw"), QStringLiteral("ue"), QStringLiteral("vl"),
                           QStringLiteral("Tore"), QStringLiteral("Diff"), QStringLiteral("Pkt"),
                           QStringLiteral("Formkurve gesamt"), QStringLiteral("Formkurve Heim"),
                           QStringLiteral("Formkurve Auswärts")});
    auto* legend = new QLabel(MainTexts::formLegend);
    legend->setObjectName(QStringLiteral("lblLegende"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(legend);
    layout->addStretch();
}

QString FormCurvePage::title() const
{
    return MainTexts::tabForm;
}

void FormCurvePage::refresh(const AppState& state, const ShownTables& tables)
{
    const Season& season = state.season;
    const Table& table = tables.overall;
    m_view->clear();
    // With no rows the list is hidden and only the legend stays.
    m_view->setHidden(table.rows.empty()); // no season: no empty table either
    m_view->headerItem()->setText(7, goalValueHeader(table.goalRule));
    // The curves line up letter under letter in a fixed-pitch font.
    const QFont curveFont = fixedPitchFont();
    QTreeWidgetItem* selected = nullptr;
    for (const StandingsRow& row : table.rows) {
        // overallRowTexts entries 4 to 10 fill columns 2 to 8: for example, i = 0 puts entry 4
        // under "Sp"; i = 5 gives column 7 the goal-rule tooltip, and i = 6 stresses column 8,
        // "Pkt".
        const QStringList texts = overallRowTexts(row, table);
        const bool favourite = !season.favouriteShort.isEmpty() && row.shortName == season.favouriteShort;
        auto* item = new QTreeWidgetItem;
        setCell(item, 0, texts.at(0));
        setCell(item, 1, row.longName, CellStyle{favourite, {}, {}});
        for (int i = 0; i < 7; ++i) {
            setCell(item, 2 + i, texts.at(4 + i),
                    CellStyle{i == 6, {}, i == 5 ? goalValueTooltip(table.goalRule) : QString()});
            item->setTextAlignment(2 + i, Qt::AlignRight | Qt::AlignVCenter);
        }
        // This comes after the loop set column 6 right-aligned, so the "Tore" column ends up
        // centred.
        item->setTextAlignment(6, Qt::AlignHCenter | Qt::AlignVCenter);
        setCell(item, 9, row.formCurve);
        // The home and away curves are derived from the full curve and coloured green and red.
        setCell(item, 10, homeCurve(row.formCurve), CellStyle{false, kHomeGreen, {}});
        setCell(item, 11, awayCurve(row.formCurve), CellStyle{false, kAwayRed, {}});
        for (int c = 9; c < 12; ++c)
            item->setFont(c, curveFont);
        m_view->addTopLevelItem(item);
        if (favourite)
            selected = item;
    }
    fitListView(m_view);
    // A curve is as long as the season: it stands whole, as the page has room.
    for (int c = 9; c < 12; ++c) {
        m_view->resizeColumnToContents(c);
        m_view->setColumnWidth(c, m_view->columnWidth(c) + 6);
    }
    m_view->updateGeometry();
    // If more than one row matched the favourite, the last one is selected.
    if (selected)
        m_view->setCurrentItem(selected);
}

} // namespace torvio
