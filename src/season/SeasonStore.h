#pragma once

#include "season/Outcome.h"
#include "season/Season.h"

namespace torvio {

class DataFolder;

// Loads the season file of that name (any letter case) from the data folder.
// The returned season carries fileName as its seasonFileName.
ReadResult<Season> loadSeason(const DataFolder& folder, const QString& fileName);

// Writes the season to its file in the data folder (Season::seasonFileName);
// on failure the old file stays whole. The version it replaces is kept
// in the backups (see Backups.h).
WriteResult saveSeason(const DataFolder& folder, const Season& season);

} // namespace torvio
