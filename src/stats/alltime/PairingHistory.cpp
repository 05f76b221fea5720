/*
 * Lists one directed pairing over the archive. walkSeasons hands each loaded season to a callback
 * that finds both chosen clubs by short-name fragment, finds the matchday where the first hosts
 * the second and adds a line for it. Played results are tallied into home wins, draws and home
 * defeats and added letter by letter to a form string. These tallies are shared between the
 * callback and the summary lines, so the summary is built only after the walk has finished.
 */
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
    // The scan goes on past a hit, so when several clubs match, the highest index is kept; a part
    // found in clubs 3 and 11 gives 11.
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
    evaluation.subject = input.chosen.homeLong.trimmed() + QStringLiteral(" - ") +
                         input.chosen.awayLong.trimmed();
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison")),
                          FieldColumn::text(QStringLiteral("Datum")),
                          FieldColumn::text(QStringLiteral("Heim-Mannschaft")),
                          FieldColumn::text(QStringLiteral("Gast-Mannschaft")),
                          FieldColumn::pair(QStringLiteral("Heimtore"), QStringLiteral("Gasttore"))};
    int homeWins = 0;
    int draws = 0;
    int homeDefeats = 0;
    // Gets one letter per counted game in season order, so its length equals the sum of the three
    // counters.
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
            // Also taken when either club is missing from this season; the season still gets a
            // line, with only its label as a cell.
            if (m == 0) {
                evaluation.addLine(QString(), prefix + QStringLiteral(" -¨- "),
                                   {seasonField(archive.label)});
                return;
            }
            // The date and result come from the matchday of the pairing and the result grid entry
            // for home against away.
            const QString& date = season.matchdayDate(m);
            const QString& result = season.result(home, away);
            Score score;
            const bool played = parseResult(result, &score);
            // An empty result shows the matchday date in its place. The last cell is the score as
            // a pair when parsed, otherwise the raw result text.
            evaluation.addLine(
                QString(),
                prefix + date + QStringLiteral("   ") + season.team(home).longName +
                    QStringLiteral(" - ") + season.team(away).longName + QStringLiteral("   ") +
                    (result.isEmpty() ? date : result),
                {seasonField(archive.label), date, season.team(home).longName.trimmed(),
                 season.team(away).longName.trimmed(),
                 played ? pairField(score.home, score.away) : result});
            if (!played)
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
    // addLine returns the line it added, so bold is set on it directly; every summary line has an
    // empty key.
    auto add = [&](const QString& text, bool bold = false, QStringList fields = {}) {
        evaluation.addLine(QString(), text, std::move(fields)).bold = bold;
    };
    // In the files the summary follows the games, each part in a cell of its own.
    const QString wins = QString::number(homeWins) + QStringLiteral(" Heimsieg/e");
    const QString drawn = QString::number(draws) + QStringLiteral(" Unentschieden");
    const QString defeats = QString::number(homeDefeats) + QStringLiteral(" Heimniederlage/n");
    // Blank lines separate the games from the totals and the totals from the form line.
    add(QStringLiteral(" "));
    // Each heading also gets its text as its only cell, so the cell view shows it as well.
    add(QStringLiteral("Gesamtstatistik:"), true, {QStringLiteral("Gesamtstatistik:")});
    add(wins + QStringLiteral("  | ") + drawn + QStringLiteral(" | ") + defeats +
            QLatin1Char(' '),
        false, {wins, drawn, defeats});
    add(QStringLiteral(" "));
    add(QStringLiteral("Formkurve:"), true, {QStringLiteral("Formkurve:")});
    add(form, false, {form});
    return evaluation;
}

} // namespace torvio::alltime
