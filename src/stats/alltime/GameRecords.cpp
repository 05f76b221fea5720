#include "stats/alltime/GameRecords.h"

#include "standings/GameWalk.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"

namespace torvio::alltime {

namespace {

QString seasonPrefix(const ArchiveSeason& archive)
{
    return QStringLiteral(" Saison ") + archive.label + QLatin1Char(':');
}

} // namespace

Evaluation singleGameRecords(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const int p = kind.position;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            forEachCountedGame(season, [&](const SeasonGame& g) {
                const int h = g.score.home;
                const int a = g.score.away;
                const QString& home = season.team(g.home).longName;
                const QString& away = season.team(g.away).longName;
                QString key;
                if (p == 8 && h + a >= 10 && h + a <= 20) {
                    evaluation.lines.push_back(
                        {zeroPadded(h + a, 2), seasonPrefix(archive) + QStringLiteral("   ") +
                                                paddedNumber(h + a, 2) + QStringLiteral(" Tore:   ") + home +
                                                QStringLiteral(" - ") + away +
                                                QStringLiteral("   ") + rightIn(*g.result, 4)});
                    return;
                }
                if (p == 40) {
                    if (h == a && h + a >= 8 && h + a <= 20)
                        evaluation.lines.push_back(
                            {paddedNumber(100 * (h + a) + h, 4),
                             seasonPrefix(archive) + QStringLiteral("  ") +
                                 padThenCut(home, 10, 20) + QStringLiteral(" - ") +
                                 padThenCut(away, 10, 20) + QStringLiteral("   ") + QString::number(h) +
                                 QLatin1Char(':') + QString::number(a)});
                    return;
                }
                if (p == 9 && h > a && h > 7)
                    key = paddedNumber(10 * h - a, 4);
                else if (p == 10 && a > h && a > 6)
                    key = paddedNumber(10 * a - h, 4);
                if (key.isEmpty())
                    return;
                evaluation.lines.push_back(
                    {key, seasonPrefix(archive) + QStringLiteral("  ") + padThenCut(home, 20, 20) +
                              QStringLiteral(" - ") + padThenCut(away, 20, 20) +
                              QStringLiteral("   ") + rightIn(*g.result, 4)});
            });
        });
    return evaluation;
}

Evaluation matchdayGoals(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const bool most = kind.position == 46;
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    // A matchday is judged when its last game counts.
                    const Season& season = archive.season;
                    int goals = 0;
                    int matchday = 0;
                    forEachCountedGame(season, [&](const SeasonGame& g) {
                        if (g.matchday != matchday)
                            goals = 0;
                        matchday = g.matchday;
                        goals += g.score.home + g.score.away;
                        if (g.game != season.gamesPerMatchday() ||
                            !(most ? goals > 40 : goals < 20))
                            return;
                        evaluation.lines.push_back(
                            {paddedNumber(goals, 3), paddedNumber(goals, 3) + QStringLiteral(" Tore am  ") +
                                              paddedNumber(g.matchday, 2) +
                                              QStringLiteral(". Spieltag der Saison ") +
                                              archive.label});
                    });
                });
    return evaluation;
}

Evaluation teamGameRecords(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    evaluation.header =
        kind.text + QStringLiteral("     ~~ ") + input.chosen.homeLong + QStringLiteral(" ~~ ");
    const QString& chosen = input.chosen.homeShort;
    if (chosen.isEmpty())
        return evaluation; // no club chosen: no lines
    const int p = kind.position;
    const bool atHome = p == 41 || p == 43;
    const bool wins = p == 41 || p == 42;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            forEachCountedGame(season, [&](const SeasonGame& g) {
                const int club = atHome ? g.home : g.away;
                // The club is known by the first five characters of its short name.
                if (season.team(club).shortName.left(5) != chosen)
                    return;
                const int own = atHome ? g.score.home : g.score.away;
                const int other = atHome ? g.score.away : g.score.home;
                const int winner = wins ? own : other;
                const int loser = wins ? other : own;
                if (winner <= loser || winner <= 4)
                    return;
                evaluation.lines.push_back(
                    {paddedNumber(10 * winner - loser, 4),
                     seasonPrefix(archive) + QStringLiteral("  ") + season.team(g.home).longName +
                         QStringLiteral(" - ") + season.team(g.away).longName +
                         QStringLiteral("   ") + rightIn(*g.result, 4)});
            });
        });
    return evaluation;
}

} // namespace torvio::alltime
