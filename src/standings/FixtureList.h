#pragma once

#include "season/Season.h"
#include "text/StyledText.h"

namespace torvio {

enum class FixturePeriod { Season, FirstHalf, SecondHalf };

// The fixture list: heading, then per matchday its number and date and its
// games with results or "_____". In long format every occurrence of the
// favourite's long name is bold and dark red.
StyledText buildFixtureList(const Season& season, FixturePeriod period, bool longNames);

} // namespace torvio
