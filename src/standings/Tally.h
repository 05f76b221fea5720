#pragma once

#include "season/Season.h"

#include <optional>

namespace torvio {

// Goal quotient for seasons starting in 1968 or earlier, difference from 1969.
enum class GoalRule
{
    Quotient,
    Difference
};
GoalRule goalRuleForStartYear(int startYear);

// The outcomes of a club's counted games: one side (home or away) or both.
// Every table and statistic counts games with it.
struct Block
{
    int games = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int points = 0;
    int minusPoints = 0; // kept under the 2-point rule only

    // Counts one game with own and other goals: a win gives pointsPerWin
    // (2 or 3), a draw 1; under the 2-point rule a draw also gives 1 minus
    // point and a defeat 2.
    void addGame(int own, int other, int pointsPerWin);
    Block& operator+=(const Block& other);

    int difference() const { return goalsFor - goalsAgainst; }
    // The quotient's four cases: F/A; F when A = 0; 0 when F = 0; none for 0:0.
    std::optional<double> quotient() const;
    // Ordering key of the goal value: the difference, or the quotient in
    // hundredths rounded half up (0 for 0:0).
    long long goalKey(GoalRule rule) const;
};
Block operator+(Block a, const Block& b);

// Inline: every table and statistic calls it for each game it counts.
inline void Block::addGame(int own, int other, int pointsPerWin)
{
    const bool twoPoints = pointsPerWin == 2;
    ++games;
    goalsFor += own;
    goalsAgainst += other;
    switch (outcomeOf(own, other)) {
    case GameOutcome::Win:
        ++wins;
        points += twoPoints ? 2 : 3;
        break;
    case GameOutcome::Draw:
        ++draws;
        points += 1;
        minusPoints += twoPoints ? 1 : 0;
        break;
    case GameOutcome::Defeat:
        ++losses;
        minusPoints += twoPoints ? 2 : 0;
        break;
    }
}

} // namespace torvio
