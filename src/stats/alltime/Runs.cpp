#include "stats/alltime/Runs.h"

#include "standings/GameWalk.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"

namespace torvio::alltime {

namespace {

// How a kind of run is searched and described.
struct RunRule
{
    RunMarks marks;
    char from1, to1; // replaced in the capitalised run string before the search
    char wanted;
    int shortest;
    const char16_t* piece;
};

const RunRule* ruleOf(int position)
{
    static const RunRule rules[] = {
        {RunMarks::Outcome, 0, 0, 'S', 6, u" Siege   "},
        {RunMarks::Outcome, 0, 0, 'U', 5, u" Unentschieden   "},
        {RunMarks::Outcome, 0, 0, 'N', 6, u" Niederlagen   "},
        {RunMarks::GoalsConceded, 0, 0, '0', 6, u" Spiele ohne Gegentor:   "},
        {RunMarks::GoalsScored, 0, 0, '0', 6, u" Spiele ohne Torerfolg:   "},
        {RunMarks::Outcome, 'U', 'S', 'S', 14, u" x unbesiegt   "},
        {RunMarks::Outcome, 'U', 'N', 'N', 14, u" x sieglos   "},
    };
    if (position < 1 || position > 7)
        return nullptr;
    return &rules[position - 1];
}

QChar firstDigit(int goals)
{
    return QString::number(goals).at(0);
}

} // namespace

std::vector<QString> runStrings(const Season& season, RunMarks marks)
{
    std::vector<QString> runs(size_t(season.teamCount()) + 1,
                              QString(season.matchdayCount(), QLatin1Char('-')));
    runs[0].clear();
    forEachCountedGame(season, [&](const SeasonGame& g) {
        QChar home;
        QChar away;
        switch (marks) {
        case RunMarks::Outcome:
            home = QLatin1Char(g.score.home > g.score.away    ? 's'
                               : g.score.home == g.score.away ? 'u'
                                                            : 'n');
            away = QLatin1Char(g.score.away > g.score.home    ? 'S'
                               : g.score.home == g.score.away ? 'U'
                                                            : 'N');
            break;
        case RunMarks::GoalsConceded:
            home = firstDigit(g.score.away);
            away = firstDigit(g.score.home);
            break;
        case RunMarks::GoalsScored:
            home = firstDigit(g.score.home);
            away = firstDigit(g.score.away);
            break;
        }
        runs[size_t(g.home)][g.matchday - 1] = home;
        runs[size_t(g.away)][g.matchday - 1] = away;
    });
    return runs;
}

int longestRun(QStringView text, QChar c, int* start)
{
    int best = 0;
    int current = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        current = text[i] == c ? current + 1 : 0;
        if (current > best) {
            best = current;
            *start = int(i) - current + 2;
        }
    }
    return best;
}

Evaluation longestRuns(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const RunRule* rule = ruleOf(kind.position);
    if (!rule)
        return evaluation;
    const QString piece = QString::fromUtf16(rule->piece);
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    const std::vector<QString> runs = runStrings(season, rule->marks);
                    for (int club = 1; club <= season.teamCount(); ++club) {
                        QString run = runs[size_t(club)].toUpper();
                        if (rule->from1)
                            run.replace(QLatin1Char(rule->from1), QLatin1Char(rule->to1));
                        int start = 0;
                        const int length = longestRun(run, QLatin1Char(rule->wanted), &start);
                        if (length < rule->shortest)
                            continue;
                        evaluation.lines.push_back(
                            {zeroPadded(length, 2),
                             QStringLiteral("  Saison ") + archive.label + QStringLiteral(":  ") +
                                 paddedNumber(length, 2) + piece + season.team(club).longName.toUpper() +
                                 QStringLiteral("   vom ") + paddedNumber(start, 2) + QStringLiteral(". - ") +
                                 paddedNumber(start + length - 1, 2) + QStringLiteral(". Spieltag")});
                    }
                });
    return evaluation;
}

} // namespace torvio::alltime
