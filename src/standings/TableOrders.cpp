/*
 * Offers a table's rows in other orders. It copies the rows and sorts the copy stably with a
 * single comparison, so the table itself and every row's rank stay as they were.
 */
#include "standings/TableOrders.h"

#include <algorithm>

namespace torvio {

namespace {
template <typename Before>
std::vector<StandingsRow> reordered(const Table& table, Before before)
{
    std::vector<StandingsRow> rows = table.rows;
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}
} // namespace

std::vector<StandingsRow> rowsByAttack(const Table& table)
{
    return reordered(table, [](const StandingsRow& a, const StandingsRow& b) {
        return a.overall.goalsFor > b.overall.goalsFor;
    });
}

std::vector<StandingsRow> rowsByDefence(const Table& table)
{
    return reordered(table, [](const StandingsRow& a, const StandingsRow& b) {
        return a.overall.goalsAgainst < b.overall.goalsAgainst;
    });
}

} // namespace torvio
