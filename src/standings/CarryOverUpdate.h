#pragma once

#include "season/Outcome.h"
#include "season/TeamRegister.h"

#include <QList>
#include <QString>

namespace torvio {

class DataFolder;
class Season;

// When the carry-over file of a season (Bestteams + label) is written: once
// the season is complete, from its final table. Whoever applies a season's
// last result (results entry, import, update from the net) writes it; a
// complete season found without one gets it when it is shown.

// The matchdays that still have a game without a result (or an unpaired
// slot), in order; empty for a complete season.
QList<int> matchdaysWithOpenGames(const Season& season);
bool isSeasonComplete(const Season& season);

// The clubs that stay in the league: the first n − relegated rows of the
// season's final overall table, in that order.
QList<RegisterEntry> stayingClubs(const Season& season);

// Writes the carry-over file of a complete season; succeeds without writing
// when the season is not complete.
WriteResult writeCarryOverIfComplete(const DataFolder& folder, const Season& season);
// The same, but only when the season has no carry-over file yet.
WriteResult writeMissingCarryOver(const DataFolder& folder, const Season& season);

// The message a window shows when the carry-over file could not be written.
QString carryOverNotWritten(const WriteError& error);

// The clubs proposed for the season starting in startYear: those of the
// carry-over file of the season before. Without that file they come from the
// season file before, when that season is complete, and the file is written
// on the way.
struct CarryOverProposal
{
    QList<RegisterEntry> clubs;
    QString previousLabel;    // "2024.25" for 2025
    QList<int> openMatchdays; // the season before is not complete: its open matchdays
    QString writeFailure;     // the carry-over file could not be written: why
};
CarryOverProposal proposeCarriedOverClubs(const DataFolder& folder, int startYear);

} // namespace torvio
