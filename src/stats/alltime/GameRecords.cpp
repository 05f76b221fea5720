/*
 * Builds the single-game lists of the all-time statistics by walking every counted game of every
 * readable season and keeping those past a kind's threshold. Each kept game becomes a line made of
 * three parts: a fixed-width numeric key, so the text sort of arrangeLines orders it by value; a
 * display text; and export fields under matching columns. The matchday lists sum goals over the
 * consecutive games of one matchday. The club lists keep only games where the chosen club plays on
 * the wanted side.
 */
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

// Hands every counted game of every season read to visit.
template <class Visit> Evaluation eachGame(const EvaluationInput& input, Visit visit)
{
    Evaluation evaluation;
    // Unreadable seasons add their messages to the evaluation that is handed on, and visit adds
    // its lines to that same evaluation.
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    forEachCountedGame(archive.season,
                                       [&](const SeasonGame& g) { visit(evaluation, archive, g); });
                });
    return evaluation;
}

// The columns of a list of games: the season, the two clubs and the goals.
std::vector<FieldColumn> gameColumns()
{
    return {FieldColumn::text(QStringLiteral("Saison")),
            FieldColumn::text(QStringLiteral("Heim-Mannschaft")),
            FieldColumn::text(QStringLiteral("Gast-Mannschaft")),
            FieldColumn::pair(QStringLiteral("Heimtore"), QStringLiteral("Gasttore"))};
}

QStringList gameFields(const ArchiveSeason& archive, const SeasonGame& g)
{
    const Season& season = archive.season;
    // Export fields carry trimmed long names, while the line text pads or cuts names to fit its
    // columns.
    return {seasonField(archive.label), season.team(g.home).longName.trimmed(),
            season.team(g.away).longName.trimmed(), pairField(g.score.home, g.score.away)};
}

// A list of games with its columns.
template <class Visit> Evaluation gameList(const EvaluationInput& input, Visit visit)
{
    Evaluation evaluation = eachGame(input, visit);
    evaluation.columns = gameColumns();
    return evaluation;
}

// " Saison 1990.91:  Home… - Away…   12:0": both names in columns of 20.
QString gameLine(const ArchiveSeason& archive, const SeasonGame& g)
{
    const Season& season = archive.season;
    return seasonPrefix(archive) + QStringLiteral("  ") +
           padThenCut(season.team(g.home).longName, 20, 20) + QStringLiteral(" - ") +
           padThenCut(season.team(g.away).longName, 20, 20) + QStringLiteral("   ") +
           rightIn(*g.result, 4);
}

} // namespace

Evaluation mostGoalsGames(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation =
        eachGame(input, [](Evaluation& e, const ArchiveSeason& archive, const SeasonGame& g) {
            const int goals = g.score.home + g.score.away;
            // Only games with 10 to 20 goals are listed; the key is the goal count in two digits,
            // so 7:5 gets "12" and text order matches numeric order.
            if (goals < 10 || goals > 20)
                return;
            const Season& season = archive.season;
            QStringList fields = gameFields(archive, g);
            // The goal count goes in as the second field, matching the Tore column inserted at
            // index 1 below.
            fields.insert(1, QString::number(goals));
            e.addLine(zeroPadded(goals, 2),
                      seasonPrefix(archive) + QStringLiteral("   ") + paddedNumber(goals, 2) +
                          QStringLiteral(" Tore:   ") + season.team(g.home).longName +
                          QStringLiteral(" - ") + season.team(g.away).longName +
                          QStringLiteral("   ") + rightIn(*g.result, 4),
                      fields);
        });
    evaluation.columns = gameColumns();
    evaluation.columns.insert(evaluation.columns.begin() + 1,
                              FieldColumn::number(QStringLiteral("Tore")));
    return evaluation;
}

Evaluation highestHomeWins(const EvaluationInput& input, const CatalogueKind&)
{
    return gameList(input, [](Evaluation& e, const ArchiveSeason& archive, const SeasonGame& g) {
        const int h = g.score.home;
        const int a = g.score.away;
        // Home wins with at least 8 home goals; the key 10h − a ranks by home goals first, then by
        // fewer goals conceded, so 9:2 gives 88 and lists above 8:0 with 80.
        if (h > a && h > 7)
            e.addLine(paddedNumber(10 * h - a, 4), gameLine(archive, g), gameFields(archive, g));
    });
}

Evaluation highestHomeDefeats(const EvaluationInput& input, const CatalogueKind&)
{
    return gameList(input, [](Evaluation& e, const ArchiveSeason& archive, const SeasonGame& g) {
        const int h = g.score.home;
        const int a = g.score.away;
        // Away wins with at least 7 away goals, keyed the same way from the away side: 1:7 gives
        // 69.
        if (a > h && a > 6)
            e.addLine(paddedNumber(10 * a - h, 4), gameLine(archive, g), gameFields(archive, g));
    });
}

Evaluation highestDraws(const EvaluationInput& input, const CatalogueKind&)
{
    return gameList(input, [](Evaluation& e, const ArchiveSeason& archive, const SeasonGame& g) {
        const int h = g.score.home;
        const int a = g.score.away;
        // Only draws from 4:4 to 10:10 are kept; the key 100 (h + a) + h gives 804 for 4:4 and
        // 2010 for 10:10, both within four places.
        if (h != a || h + a < 8 || h + a > 20)
            return;
        const Season& season = archive.season;
        e.addLine(paddedNumber(100 * (h + a) + h, 4),
                  seasonPrefix(archive) + QStringLiteral("  ") +
                      padThenCut(season.team(g.home).longName, 10, 20) + QStringLiteral(" - ") +
                      padThenCut(season.team(g.away).longName, 10, 20) + QStringLiteral("   ") +
                      QString::number(h) + QLatin1Char(':') + QString::number(a),
                  gameFields(archive, g));
    });
}

Evaluate matchdayGoals(Pick pick)
{
    // The counters live inside the returned lambda, so each run starts from zero while a single
    // run carries them from game to game.
    return [pick](const EvaluationInput& input, const CatalogueKind&) {
        // A matchday is judged when its last game counts.
        int goals = 0;
        int year = 0;
        int matchday = 0;
        Evaluation evaluation = eachGame(
            input, [&](Evaluation& e, const ArchiveSeason& archive, const SeasonGame& g) {
                // A new season or matchday restarts the sum, which assumes the games of one
                // matchday arrive one after another.
                if (archive.year != year || g.matchday != matchday)
                    goals = 0;
                year = archive.year;
                matchday = g.matchday;
                goals += g.score.home + g.score.away;
                // Only the game numbered gamesPerMatchday closes a matchday; if that game is not
                // counted, the matchday is never judged. A closed matchday then needs more than 40
                // goals, or fewer than 20, to make a line.
                if (g.game != archive.season.gamesPerMatchday() ||
                    !(pick == Pick::Greatest ? goals > 40 : goals < 20))
                    return;
                e.addLine(paddedNumber(goals, 3),
                          paddedNumber(goals, 3) + QStringLiteral(" Tore am  ") +
                              paddedNumber(g.matchday, 2) +
                              QStringLiteral(". Spieltag der Saison ") + archive.label,
                          {QString::number(goals), QString::number(g.matchday),
                           seasonField(archive.label)});
            });
        evaluation.columns = {FieldColumn::number(QStringLiteral("Tore")),
                              FieldColumn::number(QStringLiteral("Spieltag")),
                              FieldColumn::text(QStringLiteral("Saison"))};
        return evaluation;
    };
}

Evaluate teamGameRecords(Venue venue, GameOutcome outcome)
{
    return [venue, outcome](const EvaluationInput& input, const CatalogueKind& kind) {
        const QString& chosen = input.chosen.homeShort;
        const QString header =
            kind.text + QStringLiteral("     ~~ ") + input.chosen.homeLong + QStringLiteral(" ~~ ");
        // With no club chosen, no season is read: the list stays empty under a header with an
        // empty club name.
        if (chosen.isEmpty()) {
            Evaluation none; // no club chosen: no lines
            none.header = header;
            return none;
        }
        const bool atHome = venue == Venue::Home;
        Evaluation evaluation =
            gameList(input, [&](Evaluation& e, const ArchiveSeason& archive, const SeasonGame& g) {
                const Season& season = archive.season;
                // The club is known by the first five characters of its short name.
                if (season.team(atHome ? g.home : g.away).shortName.left(5) != chosen)
                    return;
                const int own = atHome ? g.score.home : g.score.away;
                const int other = atHome ? g.score.away : g.score.home;
                // Any outcome other than Win is treated as a defeat, with the opponent as winner,
                // so 0:5 at home keys as 50 in the home-defeat list. Either way the winning side
                // needs more than 4 goals, and 6:1 as a home win keys as 59.
                const int winner = outcome == GameOutcome::Win ? own : other;
                const int loser = outcome == GameOutcome::Win ? other : own;
                if (winner <= loser || winner <= 4)
                    return;
                e.addLine(paddedNumber(10 * winner - loser, 4),
                          seasonPrefix(archive) + QStringLiteral("  ") +
                              season.team(g.home).longName + QStringLiteral(" - ") +
                              season.team(g.away).longName + QStringLiteral("   ") +
                              rightIn(*g.result, 4),
                          gameFields(archive, g));
            });
        // Header and subject are set after the walk, so both carry the chosen club's names.
        evaluation.header = header;
        evaluation.subject = input.chosen.homeLong.trimmed();
        return evaluation;
    };
}

} // namespace torvio::alltime
