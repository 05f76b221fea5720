#pragma once

#include "import/FootballTxt.h"
#include "season/Season.h"
#include "standings/GameWalk.h"

#include <functional>

// A season's games as a source on the net would list them: matchday by
// matchday in the order of the season's pairings, each game on its
// matchday's date, the clubs spelled by spelling(short name).
inline torvio::SourceSeason sourceOfSeason(const torvio::Season& season,
                                           const std::function<QString(const QString&)>& spelling)
{
    torvio::SourceSeason source;
    source.fileName = season.seasonFileName;
    source.startYear = season.startYear();
    torvio::forEachPairedGame(season, 1, season.matchdayCount(), [&](const torvio::SeasonGame& g) {
        torvio::SourceGame game;
        game.line = int(source.games.size()) + 1;
        game.matchday = g.matchday;
        game.date = QDate::fromString(season.matchdayDate(g.matchday), QStringLiteral("dd.MM.yyyy"));
        game.home = spelling(season.team(g.home).shortName);
        game.away = spelling(season.team(g.away).shortName);
        torvio::Score score;
        game.played = torvio::parseResult(*g.result, &score);
        game.homeGoals = game.played ? score.home : 0;
        game.awayGoals = game.played ? score.away : 0;
        source.games.append(game);
    });
    return source;
}

// The season after season as a source would list it early on: the same
// clubs and pairings a year later, played up to matchday playedUpTo.
inline torvio::SourceSeason nextSeasonSource(const torvio::Season& season,
                                             const std::function<QString(const QString&)>& spelling,
                                             int playedUpTo)
{
    torvio::SourceSeason next = sourceOfSeason(season, spelling);
    next.startYear = season.startYear() + 1;
    for (torvio::SourceGame& game : next.games) {
        game.date = game.date.addYears(1);
        game.played = game.played && game.matchday <= playedUpTo;
    }
    return next;
}
