#pragma once

#include "season/Season.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace torvio {

// One game of a season as the walks hand it on.
struct SeasonGame
{
    int matchday = 0;
    int game = 0; // 1 … n/2: its place on the matchday (slots 2·game − 1 and 2·game)
    int home = 0; // club indexes of the season
    int away = 0;
    const QString* result = nullptr; // as stored; empty while not played
    Score score;                     // the goals; set for counted games only
};

// Every game place of matchdays first … last (cut to the season), matchday by
// matchday in game order, as the lists of a matchday show them: home or away
// is 0 where no club is placed yet, and the result is empty there.
template <class Visit>
void forEachGameSlot(const Season& season, int first, int last, Visit&& visit)
{
    const int from = std::max(first, 1);
    const int to = std::min(last, season.matchdayCount());
    const int half = season.firstHalfMatchdays();
    for (int m = from; m <= to; ++m) {
        // A second-half matchday is its first-half matchday with home and
        // away exchanged (Season::pairing).
        const bool mirrored = m > half;
        const int* placed = season.firstHalfSlots(mirrored ? m - half : m);
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            SeasonGame game;
            game.matchday = m;
            game.game = g;
            game.home = placed[2 * g - (mirrored ? 1 : 2)];
            game.away = placed[2 * g - (mirrored ? 2 : 1)];
            game.result = &season.slotResult(game.home, game.away);
            visit(game);
        }
    }
}

// Every paired game of matchdays first … last (cut to the season), matchday by
// matchday in game order, played or not: both slots hold a club and the clubs
// differ. A game that is not paired is no game.
template <class Visit>
void forEachPairedGame(const Season& season, int first, int last, Visit&& visit)
{
    forEachGameSlot(season, first, last, [&](const SeasonGame& game) {
        if (game.home != 0 && game.away != 0 && game.home != game.away)
            visit(game);
    });
}

// The counted games of matchdays first … last: the paired games whose result
// parses (parseResult, read once when the result was set). A result that does
// not parse is a game not played, in every table and statistic alike.
template <class Visit>
void forEachCountedGame(const Season& season, int first, int last, Visit&& visit)
{
    forEachPairedGame(season, first, last, [&](SeasonGame game) {
        if (season.resultScore(game.home, game.away, &game.score))
            visit(game);
    });
}

// The counted games of the whole season.
template <class Visit> void forEachCountedGame(const Season& season, Visit&& visit)
{
    forEachCountedGame(season, 1, season.matchdayCount(), visit);
}

// The counted games of the whole season in walking order, for a caller that
// reads them backwards.
std::vector<SeasonGame> countedGames(const Season& season);

// The first matchday on which home plays at home against away, played or
// not; 0 when no matchday pairs them so.
int matchdayOfPairing(const Season& season, int home, int away);

} // namespace torvio
