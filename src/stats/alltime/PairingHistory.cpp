#include "stats/alltime/PairingHistory.h"

#include "standings/GameWalk.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"

namespace torvio::alltime {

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
            const int m = home && away && home != away ? matchdayOfPairing(season, home, away) : 0;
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
            Score score;
            if (!parseResult(result, &score))
                return; // not played yet: shown, not counted
            // the form line writes a home defeat in capitals, as the list always has
            const GameOutcome outcome = homeOutcome(score);
            form += QLatin1Char(outcomeLetter(outcome, outcome != GameOutcome::Defeat));
            switch (outcome) {
            case GameOutcome::Win:
                ++homeWins;
                break;
            case GameOutcome::Draw:
                ++draws;
                break;
            case GameOutcome::Defeat:
                ++homeDefeats;
                break;
            }
        });
    auto add = [&](const QString& text, bool bold = false) {
        EvaluationLine line{QString(), text};
        line.bold = bold;
        evaluation.lines.push_back(line);
    };
    add(QStringLiteral(" "));
    add(QStringLiteral("Gesamtstatistik:"), true);
    add(QString::number(homeWins) + QStringLiteral(" Heimsieg/e  | ") + QString::number(draws) +
        QStringLiteral(" Unentschieden | ") + QString::number(homeDefeats) +
        QStringLiteral(" Heimniederlage/n "));
    add(QStringLiteral(" "));
    add(QStringLiteral("Formkurve:"), true);
    add(form);
    return evaluation;
}

} // namespace torvio::alltime
