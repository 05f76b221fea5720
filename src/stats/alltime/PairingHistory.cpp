#include "stats/alltime/PairingHistory.h"

#include "stats/alltime/Archive.h"
#include "stats/alltime/LineText.h"

namespace torvio::alltime {

using namespace text;

namespace {

// The last club of the season whose short name contains part (letter case
// counts); 0 when none does or nothing was chosen.
int lastClubContaining(const Season& season, const QString& part)
{
    if (part.isEmpty())
        return 0;
    int found = 0;
    for (int i = 1; i <= season.teamCount(); ++i)
        if (season.team(i).shortName.contains(part))
            found = i;
    return found;
}

// The matchday on which home meets away at home, or 0.
int matchdayOf(const Season& season, int home, int away)
{
    for (int m = 1; m <= season.matchdayCount(); ++m)
        for (int j = 1; j <= season.gamesPerMatchday(); ++j)
            if (season.homeTeam(j, m) == home && season.awayTeam(j, m) == away)
                return m;
    return 0;
}

} // namespace

Evaluation pairingHistory(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    int homeWins = 0;
    int draws = 0;
    int homeDefeats = 0;
    QString form;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            const QString prefix =
                QStringLiteral("Saison ") + archive.label + QStringLiteral("   ");
            const int home = lastClubContaining(season, input.chosen.homeShort);
            const int away = lastClubContaining(season, input.chosen.awayShort);
            // The same club twice never meets itself: no game either.
            const int m = home && away && home != away ? matchdayOf(season, home, away) : 0;
            if (m == 0) {
                evaluation.lines.push_back({QString(), prefix + QStringLiteral(" -¨- ")});
                return;
            }
            const QString& date = season.matchdayDate(m);
            const QString& result = season.result(home, away);
            evaluation.lines.push_back(
                {QString(), prefix + date + QStringLiteral("   ") + season.team(home).longName +
                                QStringLiteral(" - ") + season.team(away).longName +
                                QStringLiteral("   ") + (result.isEmpty() ? date : result)});
            int x = 0;
            int y = 0;
            if (!archiveScore(result, &x, &y))
                return; // not played yet: shown, not counted
            if (x > y) {
                ++homeWins;
                form += QLatin1Char('s');
            } else if (x == y) {
                ++draws;
                form += QLatin1Char('u');
            } else {
                ++homeDefeats;
                form += QLatin1Char('N');
            }
        });
    auto add = [&](const QString& text, bool bold = false) {
        EvaluationLine line{QString(), text};
        line.bold = bold;
        evaluation.lines.push_back(line);
    };
    add(QStringLiteral(" "));
    add(QStringLiteral("Gesamtstatistik:"), true);
    add(N(homeWins) + QStringLiteral(" Heimsieg/e  | ") + N(draws) +
        QStringLiteral(" Unentschieden | ") + N(homeDefeats) +
        QStringLiteral(" Heimniederlage/n "));
    add(QStringLiteral(" "));
    add(QStringLiteral("Formkurve:"), true);
    add(form);
    return evaluation;
}

} // namespace torvio::alltime
