/*
 * Turns results into cell texts. A placement grid becomes a header row plus one row per place, and
 * plainLines flattens any result into tab-joined lines.
 */
#include "stats/season/SeasonStatResult.h"

namespace torvio {

std::vector<QStringList> PlacementGrid::rows() const
{
    std::vector<QStringList> out;
    // The empty first cell stands above the column of place labels.
    QStringList header{QString()};
    for (int m = 1; m <= matchdayCount; ++m)
        header.append(QString::number(m));
    out.push_back(header);
    for (int p = 1; p <= teamCount; ++p) {
        QStringList row{QString::number(p) + QLatin1Char('.')};
        for (int m = 1; m <= matchdayCount; ++m)
            row.append(m <= int(positions.size()) && positions[m - 1] == p ? marker() : QString());
        out.push_back(row);
    }
    return out;
}

QStringList plainLines(const SeasonStatResult& result)
{
    QStringList lines;
    if (const auto* list = std::get_if<StatList>(&result)) {
        for (const StatListRow& row : list->rows)
            lines.append(row.cells.join(QLatin1Char('\t')));
    } else if (const auto* report = std::get_if<TextReport>(&result)) {
        lines = report->text.plainLines();
    } else if (const auto* grid = std::get_if<PlacementGrid>(&result)) {
        for (const QStringList& row : grid->rows())
            lines.append(row.join(QLatin1Char('\t')));
    }
    // A StatMessage matches no branch and yields an empty list.
    return lines;
}

} // namespace torvio
