#include "stats/alltime/Tables.h"

#include "standings/GameWalk.h"
#include "standings/Table.h"
#include "stats/alltime/AllTimeCharts.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

#include <map>

namespace torvio::alltime {

namespace {

// The table of the season after a matchday, ranked as the main window ranks it.
std::vector<StandingsRow> rankedRows(const Season& season, int lastMatchday)
{
    return computeTable(season, 1, lastMatchday, TableMode::Overall).rows;
}

// The columns of a season line from the games on: " " + paddedNumber(games, 3) …
QString tableColumns(const Block& o)
{
    return QLatin1Char(' ') + paddedNumber(o.games, 3) + QLatin1Char(' ') +
           paddedNumber(o.wins, 3) + paddedNumber(o.draws, 3) + paddedNumber(o.losses, 3) +
           QLatin1Char(' ') + paddedNumber(o.goalsFor, 3) + QLatin1Char(':') +
           paddedNumber(o.goalsAgainst, 3) + QStringLiteral(" (") +
           paddedNumber(o.difference(), 3) + QStringLiteral(")   ") + paddedNumber(o.points, 3) +
           QLatin1Char(':') + paddedNumber(o.minusPoints, 2) + QStringLiteral(" (") +
           paddedNumber(o.points - o.minusPoints, 3) + QStringLiteral(") ");
}

} // namespace

Evaluation allChampions(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    evaluation.lines.push_back(
        {QString(),
         QStringLiteral(
             " Saison   Mannschaft            Sp  gw ue vl  Tore   Diff.    Pkt.  Diff.")});
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const auto rows = rankedRows(archive.season, archive.season.matchdayCount());
            const StandingsRow& champion = rows.front();
            const int blanks =
                std::max<qsizetype>(0, 3 - QString::number(champion.overall.points).size());
            evaluation.lines.push_back({QString(), QString(blanks, QLatin1Char(' ')) +
                                                       archive.label + QStringLiteral(": ") +
                                                       padThenCut(nameInColumn(champion.longName), 15, 20) +
                                                       tableColumns(champion.overall)});
        });
    return evaluation;
}

Evaluation championToLastGaps(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const int n = archive.season.teamCount();
            const auto rows = rankedRows(archive.season, archive.season.matchdayCount());
            const StandingsRow& first = rows.front();
            const StandingsRow& last = rows.back();
            const int p1 = first.overall.points;
            const int pn = last.overall.points;
            evaluation.lines.push_back(
                {paddedNumber(1000 + p1 - pn, 4),
                 archive.label + QStringLiteral(": 1. ") + padThenCut(nameInColumn(first.longName), 20, 20) +
                     QStringLiteral("  ") + paddedNumber(p1, 2) + QStringLiteral(" | ") +
                     paddedNumber(n, 2) + QStringLiteral(". ") + padThenCut(nameInColumn(last.longName), 20, 20) +
                     QStringLiteral("  ") + paddedNumber(pn, 2) + QStringLiteral(" =") +
                     paddedNumber(p1 - pn, 4) + QStringLiteral(" Pkt")});
        });
    return evaluation;
}

Evaluation bestRelegated(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    const int rank = season.teamCount() - season.relegatedCount + 1;
                    if (season.relegatedCount < 1 || rank < 1)
                        return; // nobody relegated
                    const auto rows = rankedRows(season, season.matchdayCount());
                    const StandingsRow& row = rows[rank - 1];
                    evaluation.lines.push_back(
                        {paddedNumber(row.overall.points + 500 - row.overall.minusPoints, 4),
                         archive.label + QStringLiteral(": ") + padThenCut(nameInColumn(row.longName), 20, 20) +
                             tableColumns(row.overall)});
                });
    evaluation.lines.push_back(
        {QStringLiteral("0001"),
         QStringLiteral(
             "Saison   Mannschaft            Sp  gw ue vl  Tore   Diff.    Pkt.  Diff.")});
    return evaluation;
}

Evaluation teamPlacements(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    const QString& l = input.chosen.homeLong;
    ClubHistory history = clubHistory(input.folder, input.lastYear, input.chosen.homeShort);
    evaluation.messages = std::move(history.messages);
    std::map<int, int> positions;
    for (const ClubSeason& entry : history.seasons) {
        const QString season = QStringLiteral("Saison ") + entry.label + QStringLiteral(": ");
        if (entry.place == 0) {
            evaluation.lines.push_back({QString(), season + QStringLiteral(" - ")});
            continue;
        }
        const Block& o = entry.overall;
        evaluation.lines.push_back(
            {QString(), season + paddedNumber(entry.place, 3) + QStringLiteral(". Platz  ") + l +
                            QStringLiteral("   ") + QString::number(o.goalsFor) + QLatin1Char(':') +
                            QString::number(o.goalsAgainst) + QStringLiteral(" Tore   ") +
                            QString::number(o.points) + QLatin1Char(':') +
                            QString::number(o.minusPoints) + QStringLiteral("  Punkte")});
        ++positions[entry.place];
    }
    evaluation.lines.push_back({QString(), QString()});
    evaluation.lines.push_back({QString(), QStringLiteral(" Gesamtstatistik für ") + l});
    for (const auto& [rank, count] : positions)
        evaluation.lines.push_back({QString(), QStringLiteral("  ") + QString::number(count) +
                                                   QStringLiteral(" x   Platz ") +
                                                   QString::number(rank)});
    return evaluation;
}

namespace {

struct OpponentRecord
{
    QString shortName;
    QString longName;
    Block home; // the chosen club at home
    Block away; // the chosen club away
    Block total() const { return home + away; }
};

// Shell sort with halving gaps that exchanges rows unless the first is
// better; ties end up in the order this procedure gives them.
template <class T, class Better> void shellSort(std::vector<T>& rows, Better better)
{
    const int n = int(rows.size());
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int start = 0; start + gap < n; ++start) {
            for (int i = start; i >= 0; i -= gap) {
                if (better(rows[i], rows[i + gap]))
                    break;
                std::swap(rows[i], rows[i + gap]);
            }
        }
    }
}

} // namespace

Evaluation teamRecordByOpponent(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const QString& s = input.chosen.homeShort;
    evaluation.header =
        kind.text + QStringLiteral("     ~~ ") + input.chosen.homeLong + QStringLiteral(" ~~ ");
    std::vector<OpponentRecord> opponents;
    for (const RegisterEntry& entry : input.teams) {
        if (entry.shortName != s)
            opponents.push_back({entry.shortName, entry.longName, {}, {}});
    }
    auto opponentNamed = [&](const QString& name, bool firstFive) -> OpponentRecord* {
        for (OpponentRecord& o : opponents) {
            if (firstFive ? o.shortName.left(5) == name.left(5) : o.shortName == name)
                return &o;
        }
        return nullptr;
    };
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    if (s.isEmpty())
                        return; // no club chosen: no data
                    bool plays = false;
                    for (int i = 1; i <= season.teamCount() && !plays; ++i)
                        plays = season.team(i).shortName.contains(s);
                    if (!plays)
                        return;
                    forEachCountedGame(season, [&](const SeasonGame& game) {
                        const int x = game.score.home;
                        const int y = game.score.away;
                        const QString& homeShort = season.team(game.home).shortName;
                        const QString& awayShort = season.team(game.away).shortName;
                        if (homeShort.contains(s)) {
                            if (OpponentRecord* o = opponentNamed(awayShort, false))
                                o->home.addGame(x, y, season.pointsPerWin);
                        }
                        if (awayShort.contains(s)) {
                            if (OpponentRecord* o = opponentNamed(homeShort, true))
                                o->away.addGame(y, x, season.pointsPerWin);
                        }
                    });
                });
    shellSort(opponents, [](const OpponentRecord& a, const OpponentRecord& b) {
        const Block ta = a.total();
        const Block tb = b.total();
        const int da = ta.points - ta.minusPoints;
        const int db = tb.points - tb.minusPoints;
        if (da != db)
            return da > db;
        if (ta.points != tb.points)
            return ta.points > tb.points;
        return ta.minusPoints == tb.minusPoints && ta.wins > tb.wins;
    });
    const QString key = QStringLiteral(" ");
    evaluation.lines.push_back(
        {key,
         QStringLiteral(
             "Pl Mannschaft               Sp  Heimsp.   Ausw.Sp.   Tore      Punkte     Diff.")});
    int k = 0;
    for (const OpponentRecord& o : opponents) {
        const Block t = o.total();
        evaluation.lines.push_back(
            {key,
             paddedNumber(++k, 2) + QLatin1Char(' ') + padThenCut(nameInColumn(o.longName, 23), 28, 23) +
                 QLatin1Char(' ') + paddedNumber(t.games, 3) + QStringLiteral("  ") +
                 paddedNumber(o.home.wins, 2) + QLatin1Char(' ') + paddedNumber(o.home.draws, 2) +
                 QLatin1Char(' ') + paddedNumber(o.home.losses, 2) + QStringLiteral("  ") +
                 paddedNumber(o.away.wins, 2) + QLatin1Char(' ') + paddedNumber(o.away.draws, 2) +
                 QLatin1Char(' ') + paddedNumber(o.away.losses, 2) + QStringLiteral("   ") +
                 paddedNumber(t.goalsFor, 3) + QLatin1Char(':') + paddedNumber(t.goalsAgainst, 3) +
                 QStringLiteral("   ") + paddedNumber(t.points, 3) + QLatin1Char(':') +
                 paddedNumber(t.minusPoints, 3) + QStringLiteral("    ") +
                 paddedNumber(t.points - t.minusPoints, 3)});
    }
    return evaluation;
}

Evaluation autumnChampions(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    evaluation.header = QStringLiteral("Saison   Herbstmeister        - Deutscher Meister");
    int seasons = 0;
    int same = 0;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            const QString autumn = padThenCut(
                rankedRows(season, season.firstHalfMatchdays()).front().longName, 20, 20);
            const QString champion =
                padThenCut(nameInColumn(rankedRows(season, season.matchdayCount()).front().longName), 20, 20);
            evaluation.lines.push_back({QString(), archive.label + QStringLiteral("  ") + autumn +
                                                       QStringLiteral(" - ") + champion});
            ++seasons;
            if (autumn == champion)
                ++same;
        });
    const QString rule = repeated('~', 75);
    evaluation.lines.push_back({QString(), rule});
    evaluation.lines.push_back(
        {QString(), QStringLiteral(" In ") + QString::number(same) + QStringLiteral(" von ") +
                        QString::number(seasons) +
                        QStringLiteral(" Saisons wurde der Herbstmeister auch Deutscher Meister")});
    evaluation.lines.push_back({QString(), rule});
    evaluation.lines.push_back({QString(), QString()});
    return evaluation;
}

} // namespace torvio::alltime
