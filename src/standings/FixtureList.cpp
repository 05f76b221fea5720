/*
 * Gathers the game places of a season's whole or half into matchdays, each with club names and
 * stored results, and then lays them out as styled lines. fixtureGames walks the slots with
 * forEachGameSlot and opens a new FixtureMatchday whenever the matchday number changes. That
 * grouping is correct because the walk goes matchday by matchday. buildFixtureList takes that
 * result, pads the names into fixed columns, writes one line per game and finally highlights the
 * favourite.
 */
#include "standings/FixtureList.h"

#include "standings/GameWalk.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

namespace torvio {

FixtureGames fixtureGames(const Season& season, FixturePeriod period, bool longNames)
{
    const int n = season.teamCount();
    int first = 1;
    int last = season.matchdayCount();
    FixtureGames list;
    list.title = QStringLiteral("Spielplan komplett");
    // With n clubs the first half is matchdays 1 … n − 1 and the second half begins at n. For 18
    // clubs that gives 1 … 17 and 18 onwards, and the walk cuts last to the season's matchday
    // count.
    if (period == FixturePeriod::FirstHalf) {
        last = n - 1;
        list.title = QStringLiteral("Spielplan Hinrunde");
    } else if (period == FixturePeriod::SecondHalf) {
        first = n;
        list.title = QStringLiteral("Spielplan Rückrunde");
    }
    // Index 0 marks a place where no club is placed yet, and it gives an empty name.
    auto name = [&](int team) {
        if (team < 1)
            return QString();
        return longNames ? season.team(team).longName : season.team(team).shortName;
    };
    forEachGameSlot(season, first, last, [&](const SeasonGame& game) {
        if (list.matchdays.empty() || list.matchdays.back().number != game.matchday)
            list.matchdays.push_back({game.matchday, season.matchdayDate(game.matchday), {}});
        list.matchdays.back().games.push_back(
            {game.home, game.away, name(game.home), name(game.away), *game.result});
    });
    return list;
}

StyledText buildFixtureList(const Season& season, FixturePeriod period, bool longNames)
{
    const FixtureGames games = fixtureGames(season, period, longNames);
    auto style = [](bool bold, bool underline, double size) {
        TextStyle s;
        s.bold = bold;
        s.underline = underline;
        s.pointSize = size;
        return s;
    };
    StyledText list;
    list.addLine(QStringLiteral("1. FUßBALL-BUNDESLIGA"), style(true, false, 18));
    list.addLine(QStringLiteral("SAISON ") + season.shortLabel(), style(true, false, 16));
    list.addLine(games.title, style(true, false, 12));
    list.addLine(QStringLiteral(" "), style(false, false, 12));
    // Long names are first cut by nameInColumn and then padded to 20, while short names are padded
    // to 5. This keeps home, separator and away lined up in every game line of one list.
    const int width = longNames ? 20 : 5;
    auto name = [&](const QString& whole) {
        return leftIn(longNames ? nameInColumn(whole) : whole, width);
    };
    for (const FixtureMatchday& matchday : games.matchdays) {
        list.addLine(QStringLiteral(" "), style(false, false, 12));
        list.addLine(QStringLiteral("%1. Spieltag am %2").arg(matchday.number).arg(matchday.date),
                     style(true, true, 12));
        // An empty stored result is printed as five underscores, a blank to fill in by hand.
        for (const FixtureGame& game : matchday.games)
            list.addLine(name(game.homeName) + QStringLiteral(" - ") + name(game.awayName) +
                             QStringLiteral("  ") +
                             (game.result.isEmpty() ? QStringLiteral("_____") : game.result),
                         style(false, false, 12));
    }
    if (longNames)
        // The favourite as it stands in the list: a long name is cut there.
        list.highlight(nameInColumn(season.favouriteLong()).trimmed(), true, Rgb{192, 0, 0},
                       Qt::CaseInsensitive);
    return list;
}

} // namespace torvio
