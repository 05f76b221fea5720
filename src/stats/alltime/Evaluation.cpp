/*
 * Turns a kind's raw result into what is shown: runKind runs the evaluation, fills in the default
 * header when none was set, then sorts by key and places the red title mark. Favourite marks are a
 * separate pass that runKind does not make.
 */
#include "stats/alltime/Evaluation.h"

#include "text/NameColumn.h"

#include <algorithm>

namespace torvio::alltime {

void arrangeLines(Evaluation& evaluation, const CatalogueKind& kind)
{
    auto& lines = evaluation.lines;
    if (kind.sort == SortOrder::Ascending)
        std::stable_sort(lines.begin(), lines.end(),
                         [](const EvaluationLine& a, const EvaluationLine& b) {
                             // Keys compare as text, so numbers order by value only at one width:
                             // in descending order "9" would come before "10", which padding
                             // avoids.
                             return QStringView(a.key).compare(QStringView(b.key)) < 0;
                         });
    else if (kind.sort == SortOrder::Descending)
        std::stable_sort(lines.begin(), lines.end(),
                         [](const EvaluationLine& a, const EvaluationLine& b) {
                             return QStringView(a.key).compare(QStringView(b.key)) > 0;
                         });
    // All red marks are cleared first, so only the line that sorted to the top can carry one.
    for (EvaluationLine& line : lines)
        line.red = false;
    if (kind.redFirstLine && !lines.empty())
        lines.front().red = true;
}

void markFavouriteLines(Evaluation& evaluation, const CatalogueKind& kind, const QString& favourite)
{
    // contains matches anywhere in a line, so a short favourite name also marks lines of other
    // clubs whose names contain it.
    const QString wanted = shownName(favourite).toUpper();
    for (EvaluationLine& line : evaluation.lines)
        line.favourite =
            kind.marksFavourite && !wanted.isEmpty() && line.text.toUpper().contains(wanted);
}

Evaluation runKind(const CatalogueKind& kind, const EvaluationInput& input)
{
    Evaluation evaluation;
    if (kind.evaluate)
        evaluation = kind.evaluate(input, kind);
    if (evaluation.header.isEmpty())
        evaluation.header = kind.defaultHeader();
    arrangeLines(evaluation, kind);
    return evaluation;
}

} // namespace torvio::alltime
