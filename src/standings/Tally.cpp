/*
 * Picks which goal value ranks a season, adds game blocks together and derives the two goal
 * values: the quotient as a double for display, and an integer key that orders tables under either
 * rule.
 */
#include "standings/Tally.h"

#include "season/Season.h"

namespace torvio {

GoalRule goalRuleForStartYear(int startYear)
{
    return startYear <= 1968 ? GoalRule::Quotient : GoalRule::Difference;
}

Block& Block::operator+=(const Block& o)
{
    games += o.games;
    wins += o.wins;
    draws += o.draws;
    losses += o.losses;
    goalsFor += o.goalsFor;
    goalsAgainst += o.goalsAgainst;
    points += o.points;
    minusPoints += o.minusPoints;
    return *this;
}

Block operator+(Block a, const Block& b)
{
    return a += b;
}

std::optional<double> Block::quotient() const
{
    if (goalsFor > 0 && goalsAgainst > 0)
        return double(goalsFor) / double(goalsAgainst);
    if (goalsFor > 0)
        return double(goalsFor);
    if (goalsAgainst > 0)
        return 0.0;
    return std::nullopt;
}

long long Block::goalKey(GoalRule rule) const
{
    if (rule == GoalRule::Difference)
        return difference();
    if (goalsFor > 0 && goalsAgainst > 0) // round(100 F / A), half up, in integers
        return (200LL * goalsFor + goalsAgainst) / (2LL * goalsAgainst);
    if (goalsFor > 0)
        return 100LL * goalsFor;
    return 0;
}

} // namespace torvio
