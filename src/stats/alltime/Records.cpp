#include "stats/alltime/Records.h"

#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"
#include "stats/alltime/SeasonCounts.h"

#include <functional>
#include <map>

namespace torvio::alltime {

namespace {

// What a season's selected club is shown with.
struct Selected
{
    const ArchiveSeason& archive;
    const Team& team;
    const ClubCounts& counts;
    long long value;

    // "  Saison 1963.64:  " + the long name in capitals.
    QString prefix() const
    {
        return QStringLiteral("  Saison ") + archive.label + QStringLiteral(":  ") +
               team.longName.toUpper();
    }
    QString season() const
    {
        return QStringLiteral("Saison ") + archive.label + QStringLiteral(":  ");
    }
};

struct ClubRecordRule
{
    bool greatest; // the club with the greatest value, else the smallest
    std::function<long long(const ClubCounts&, int pointsPerWin)> value;
    std::function<QString(long long)> key;
    std::function<QString(const Selected&)> text;
};

long long homeBalance(const ClubCounts& c, int)
{
    return c.home.points - c.home.minusPoints;
}
long long homeThreePoint(const ClubCounts& c, int)
{
    return 3LL * c.home.wins + c.home.draws;
}
long long awayThreePoint(const ClubCounts& c, int)
{
    return 3LL * c.away.wins + c.away.draws;
}
long long goalDifferenceValue(const ClubCounts& c, int)
{
    const Block t = c.total();
    return 1000LL * (t.goalsFor - t.goalsAgainst) + t.goalsFor;
}

QString differenceText(const Selected& s)
{
    const Block t = s.counts.total();
    return s.prefix() + QStringLiteral(" = ") + QString::number(t.goalsFor) + QLatin1Char(':') +
           QString::number(t.goalsAgainst) + QStringLiteral(" Tore / Differenz: ") +
           QString::number(t.goalsFor - t.goalsAgainst);
}

ClubRecordRule simpleCount(bool greatest, int Block::*field, const char* word)
{
    const QString suffix = QLatin1Char(' ') + QLatin1String(word) + QStringLiteral("   ");
    return {greatest, [field](const ClubCounts& c, int) { return (long long)(c.total().*field); },
            [](long long v) { return paddedNumber(v, 2); },
            [suffix](const Selected& s) {
                return s.season() + paddedNumber(s.value, 2) + suffix + s.team.longName;
            }};
}

const std::map<int, ClubRecordRule>& clubRecordRules()
{
    auto goalsKey = [](long long v) { return zeroPadded(v, 3); };
    auto plus100Key = [](long long v) { return zeroPadded(v + 100, 3); };
    auto goalsLine = [](const Selected& s) {
        return s.prefix() + QStringLiteral(" = ") + signedNumber(s.value) + QStringLiteral(" Tore");
    };
    auto fewLine = [](const char* what) {
        const QString middle = QStringLiteral("  ") + QLatin1String(what) + QStringLiteral(":    ");
        return [middle](const Selected& s) {
            return QStringLiteral("  Saison ") + s.archive.label + QStringLiteral(":      ") +
                   paddedNumber(s.value, 2) + middle + s.team.longName;
        };
    };
    auto pointsLine = [](const Selected& s) {
        return s.prefix() + QStringLiteral(" = ") + QString::number(s.value) + QStringLiteral(" Punkte ");
    };
    auto gf = [](const ClubCounts& c, int) { return (long long)c.total().goalsFor; };
    auto ga = [](const ClubCounts& c, int) { return (long long)c.total().goalsAgainst; };
    static const std::map<int, ClubRecordRule> rules = {
        {11, {true, gf, goalsKey, goalsLine}},
        {12, {false, ga, goalsKey, fewLine("Gegentore")}},
        {13, {false, gf, goalsKey, fewLine("erzielte Tore")}},
        {14, {true, ga, goalsKey, goalsLine}},
        {15,
         {true, goalDifferenceValue, [](long long v) { return zeroPadded(v, 7); }, differenceText}},
        // The worst difference first: the value can be negative, so the key
        // is shifted to stay a non-negative number of fixed width.
        {16,
         {false, goalDifferenceValue, [](long long v) { return zeroPadded(v + 100000000LL, 10); },
          differenceText}},
        {17,
         {true, homeBalance, goalsKey,
          [](const Selected& s) {
              const Block& h = s.counts.home;
              const int ppw = s.archive.season.pointsPerWin;
              QString line = s.prefix() + QStringLiteral(" = ") + QString::number(h.points);
              if (ppw == 2)
                  line += QLatin1Char(':') + QString::number(h.minusPoints);
              return line + QStringLiteral(" Punkte  ( ") + QString::number(ppw) +
                     QStringLiteral("-Punkte-Regel )");
          }}},
        {18,
         {false, homeThreePoint, plus100Key,
          [](const Selected& s) {
              return QStringLiteral(" Saison ") + s.archive.label + QStringLiteral(":  ") +
                     (QStringLiteral("      ") + QString::number(s.value) + QStringLiteral(" Punkte:  "))
                         .right(14) +
                     s.team.longName.toUpper();
          }}},
        {19, {true, awayThreePoint, plus100Key, pointsLine}},
        {20, {false, awayThreePoint, plus100Key, pointsLine}},
        {24, simpleCount(true, &Block::wins, "Siege")},
        {25, simpleCount(false, &Block::wins, "Siege")},
        {26, simpleCount(true, &Block::losses, "Niederlagen")},
        {27, simpleCount(false, &Block::losses, "Niederlagen")},
        {28, simpleCount(true, &Block::draws, "Unentschieden")},
        {29, simpleCount(false, &Block::draws, "Unentschieden")},
        {30, simpleCount(true, &Block::points, "Punkte")},
        {31, simpleCount(false, &Block::points, "Punkte")},
    };
    return rules;
}

} // namespace

Evaluation seasonRecordClubs(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const auto found = clubRecordRules().find(kind.position);
    if (found == clubRecordRules().end())
        return evaluation;
    const ClubRecordRule& rule = found->second;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            const SeasonCounts counts = countSeason(season);
            int chosen = 1;
            long long best = rule.value(counts.clubs[1], season.pointsPerWin);
            for (int i = 2; i <= season.teamCount(); ++i) {
                const long long v = rule.value(counts.clubs[i], season.pointsPerWin);
                if (rule.greatest ? v > best : v < best) {
                    best = v;
                    chosen = i;
                }
            }
            const Selected selected{archive, season.team(chosen), counts.clubs[chosen], best};
            evaluation.lines.push_back({rule.key(best), rule.text(selected)});
        });
    return evaluation;
}

Evaluation seasonGoalTotals(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const int n = archive.season.teamCount();
            const int goals = countSeason(archive.season).goals;
            const QString season =
                QStringLiteral("Saison ") + archive.label + QStringLiteral(":    ");
            if (kind.position != 34) {
                evaluation.lines.push_back(
                    {paddedNumber(goals, 4), season + paddedNumber(goals, 4) + QStringLiteral(" Gesamt-Tore   ")});
                return;
            }
            const int games = n * (n - 1);
            const QString average = shortDecimal(double(goals) / double(games), QLatin1Char(',')).left(4);
            evaluation.lines.push_back(
                {average, season + average + QStringLiteral("   Tore pro Spiel bei ") +
                              paddedNumber(goals, 4) + QStringLiteral(" Gesamt-Toren in  ") + QString::number(games) +
                              QStringLiteral(" Spielen")});
        });
    return evaluation;
}

Evaluation eternalTable(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    std::vector<Block> sums(input.teams.size());
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    const SeasonCounts counts = countSeason(season);
                    for (qsizetype e = 0; e < input.teams.size(); ++e) {
                        for (int i = 1; i <= season.teamCount(); ++i) {
                            if (season.team(i).shortName == input.teams.at(e).shortName)
                                sums[e] += counts.clubs[i].total();
                        }
                    }
                });
    std::vector<EvaluationLine> lines;
    for (qsizetype e = 0; e < input.teams.size(); ++e) {
        const Block& s = sums[e];
        lines.push_back({zeroPadded(10000LL * s.points + 2000 - s.minusPoints, 8),
                         padThenCut(input.teams.at(e).longName, 20, 25) + QStringLiteral("   ") +
                             paddedNumber(s.games, 4) + QLatin1Char(' ') + paddedNumber(s.wins, 4) + QLatin1Char(' ') +
                             paddedNumber(s.draws, 4) + QLatin1Char(' ') + paddedNumber(s.losses, 4) +
                             QStringLiteral("   ") + paddedNumber(s.goalsFor, 4) + QLatin1Char(':') +
                             paddedNumber(s.goalsAgainst, 4) + QStringLiteral("  ") + paddedNumber(s.points, 4) +
                             QLatin1Char(':') + paddedNumber(s.minusPoints, 4)});
    }
    std::stable_sort(
        lines.begin(), lines.end(),
        [](const EvaluationLine& a, const EvaluationLine& b) { return a.key > b.key; });
    for (size_t k = 0; k < lines.size(); ++k)
        lines[k].text = paddedNumber(static_cast<long long>(k) + 1, 2) + QStringLiteral(". ") + lines[k].text;
    lines.push_back(
        {QStringLiteral("99999999"),
         QStringLiteral(
             "Pl. Mannschaft                Spiele  gw   ue   vl    Tore        Punkte")});
    evaluation.lines = std::move(lines);
    return evaluation;
}

} // namespace torvio::alltime
