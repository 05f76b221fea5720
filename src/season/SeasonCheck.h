#pragma once

#include "season/ReadError.h"
#include "season/Season.h"

#include <QList>

namespace torvio {

// Problems in a season that reads without error: a club twice on one
// matchday, a result that is not "goals:goals", a points rule other than 2
// or 3. Each problem names the line of the season file it stands on.
QList<ReadError> checkSeason(const Season& season);

// Line numbers of the items of a season file of n clubs.
int pairingLine(int teamCount, int slot, int matchday);
int resultLine(int teamCount, int home, int away);

} // namespace torvio
