#pragma once

#include "import/FootballTxt.h"
#include "season/Outcome.h"
#include "season/Season.h"
#include "season/TeamRegister.h"

#include <QList>
#include <QStringList>

namespace torvio {

class ClubNames;
class DataFolder;

struct ImportOptions
{
    bool overwrite = false; // take the file's value where it differs from the season
    // Clubs the register does not know yet that a created season may bring
    // (see proposeNewClubs); they are written to the register with it.
    QList<RegisterEntry> newClubs;
};

// What importing a result file would do to its season file. Nothing is
// written until writeImport.
struct ImportPlan
{
    QString fileName;         // the season file, "Liga2018.19"
    bool createsFile = false; // the season file does not exist yet
    bool overwrite = false;
    Season season;         // the season as it would be written
    int results = 0;       // results filled in (or overwritten)
    int dates = 0;         // matchday dates set (or overwritten)
    QStringList changes;   // one line per result or date filled in
    QStringList conflicts; // one line per value that differs from the season file
    QStringList newClubs;  // created season: the promoted clubs
    QList<RegisterEntry> addedClubs; // created season: what joins the register with it

    bool hasChanges() const { return createsFile || results > 0 || dates > 0; }
    // Differing values and no permission to overwrite them: nothing may be
    // written, so the season file never holds half of an import.
    bool blocked() const { return !conflicts.isEmpty() && !overwrite; }
    // The summary and every change, conflict and new club, as shown to the
    // user before anything is written.
    QStringList reportLines() const;
};

struct ImportResult
{
    ImportPlan plan;
    QList<ReadError> errors; // every problem found; the plan is void when there is any
    bool ok() const { return errors.isEmpty(); }
};

// Matches the games of a result file to the season file of the same season
// in the data folder: an existing file gets its empty results and unset
// dates filled in; a missing one is created from the previous season (clubs
// that stayed in its final order, then the promoted clubs alphabetically)
// and the games of the file. Club spellings are matched by the name table,
// else by the register's long names.
ImportResult planImport(const SourceSeason& source, const DataFolder& folder,
                        const ClubNames& names, const ImportOptions& options = {});

// Writes the planned season file atomically, after the clubs it adds to the
// register (should the season file then fail, the register holds clubs no
// season uses yet, which harms nothing). Refuses a blocked plan.
WriteResult writeImport(const DataFolder& folder, const ImportPlan& plan);

} // namespace torvio
