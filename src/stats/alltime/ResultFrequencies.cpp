#include "stats/alltime/ResultFrequencies.h"

#include "standings/GameWalk.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"

#include <algorithm>

namespace torvio::alltime {

namespace {

// The matrix shows the away goals up to this number.
constexpr int kMatrixColumns = 12;

} // namespace

ResultCounts countResults(const EvaluationInput& input, QStringList* messages)
{
    ResultCounts counts;
    walkSeasons(input.folder, input.lastYear, messages, [&](const ArchiveSeason& archive) {
        forEachCountedGame(archive.season, [&](const SeasonGame& g) {
            const int h = g.score.home;
            const int a = g.score.away;
            if (h <= ResultCounts::kMaxGoals && a <= ResultCounts::kMaxGoals)
                ++counts.count[size_t(h)][size_t(a)];
            counts.add(g.score);
        });
    });
    return counts;
}

Evaluation resultMatrix(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    const ResultCounts counts = countResults(input, &evaluation.messages);
    auto add = [&](const QString& key, const QString& text, QStringList fields = {}) {
        evaluation.addLine(key, text, std::move(fields));
    };
    // The files hold the matrix, a row per home goals and a column per away
    // goals; the sorted list below it is the matrix in another order.
    evaluation.columns = {FieldColumn::number(QStringLiteral("Heimtore"))};
    for (int a = 0; a <= kMatrixColumns; ++a)
        evaluation.columns.push_back(
            FieldColumn::number(QStringLiteral("Gasttore ") + QString::number(a)));
    add(QStringLiteral(" 1"), QStringLiteral("ERGEBNIS-HÄUFIGKEIT als Matrix"));
    add(QStringLiteral(" 2"), repeated('*', 75));
    add(QStringLiteral(" 3"),
        QStringLiteral(
            "     Gast   0    1    2    3    4    5    6    7    8    9   10   11   12"));
    for (int g = 0; g <= ResultCounts::kMaxGoals; ++g) {
        QString line = g == 0 ? QStringLiteral(" Heim") + paddedNumber(0, 2) + QStringLiteral(": ")
                              : QStringLiteral("     ") + paddedNumber(g, 2) + QStringLiteral(": ");
        QStringList fields{QString::number(g)};
        for (int a = 0; a <= kMatrixColumns; ++a) {
            const long long c = counts.count[size_t(g)][size_t(a)];
            line += c == 0 ? QStringLiteral("   - ") : paddedNumber(c, 4) + QLatin1Char(' ');
            fields << QString::number(c);
        }
        add(paddedNumber(4 + g, 2), line, fields);
    }
    add(QString(), repeated('*', 75));
    add(QString(), repeated(' ', 75));
    add(QString(), QStringLiteral("ERGEBNIS-HÄUFIGKEIT sortiert"));

    // By frequency, highest first; equal frequencies by home, then away goals.
    struct Cell
    {
        long long count;
        int home;
        int away;
    };
    std::vector<Cell> cells;
    for (int g = 0; g <= ResultCounts::kMaxGoals; ++g)
        for (int a = 0; a <= ResultCounts::kMaxGoals; ++a)
            if (counts.count[size_t(g)][size_t(a)] > 0)
                cells.push_back({counts.count[size_t(g)][size_t(a)], g, a});
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& x, const Cell& y) { return x.count > y.count; });
    int place = 0;
    for (const Cell& cell : cells)
        add(QString(),
            QStringLiteral("Platz ") + paddedNumber(++place, 2) + QStringLiteral("  ") +
                (QString::number(cell.home) + QLatin1Char(':') + QString::number(cell.away))
                    .rightJustified(5, QLatin1Char(' ')) +
                QStringLiteral(" = ") + paddedNumber(cell.count, 5) + QStringLiteral(" mal "));
    return evaluation;
}

Evaluation resultFrequencies(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    const ResultCounts counts = countResults(input, &evaluation.messages);
    // The keys are the counts right-aligned in four characters, or wider when
    // a count needs it, so that they compare as numbers.
    long long highest = 0;
    for (const auto& row : counts.count)
        for (long long c : row)
            highest = std::max(highest, c);
    const int width = std::max<int>(4, int(QString::number(highest).size()));
    evaluation.columns = {FieldColumn::pair(QStringLiteral("Heimtore"), QStringLiteral("Gasttore")),
                          FieldColumn::number(QStringLiteral("Anzahl"))};
    for (int g = 0; g <= ResultCounts::kMaxGoals; ++g) {
        for (int a = 0; a <= ResultCounts::kMaxGoals; ++a) {
            const long long c = counts.count[size_t(g)][size_t(a)];
            if (c > 0)
                evaluation.addLine(paddedNumber(c, width),
                                   QStringLiteral(" Ergebnis ") + paddedNumber(g, 2) +
                                       QLatin1Char(':') + paddedNumber(a, 2) +
                                       QStringLiteral(" = ") + paddedNumber(c, 4) +
                                       QStringLiteral(" mal "),
                                   {pairField(g, a), QString::number(c)});
        }
    }
    // The closing lines' keys begin with more blanks than any count key, so
    // they sort after the results and in this order; in the files the three
    // counts stand under the results, named in the first column.
    auto closing = [&](int blanks, const QString& text, QStringList fields = {}) {
        evaluation.addLine(repeated(' ', blanks) + QLatin1Char('0'), text, std::move(fields));
    };
    closing(width, QStringLiteral(" "));
    closing(width + 1, QStringLiteral("Ergebnisverteilung nach Heimsieg/Ue/Auswärtssieg"));
    closing(width + 2, QStringLiteral("Heimsiege ......... : ") + paddedNumber(counts.homeWins, 4),
            {QStringLiteral("Heimsiege"), QString::number(counts.homeWins)});
    closing(width + 3, QStringLiteral("Unentschieden ..... : ") + paddedNumber(counts.draws, 4),
            {QStringLiteral("Unentschieden"), QString::number(counts.draws)});
    closing(width + 3, QStringLiteral("Auswärtssiege ..... : ") + paddedNumber(counts.awayWins, 4),
            {QStringLiteral("Auswärtssiege"), QString::number(counts.awayWins)});
    return evaluation;
}

} // namespace torvio::alltime
