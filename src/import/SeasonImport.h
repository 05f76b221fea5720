#pragma once

#include "import/FootballTxt.h"
#include "season/Outcome.h"
#include "season/Season.h"
#include "season/TeamRegister.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace torvio {

class ClubNames;
class DataFolder;

struct ImportOptions
{
    // Take the source's value wherever it differs from the season file.
    bool overwrite = false;
    // The differences (ImportDifference::key) whose source value is taken;
    // every other one keeps the season file's value.
    QSet<QString> take;
    // Clubs the register does not know yet that a created season may bring
    // (see proposeNewClubs); they are written to the register with it.
    QList<RegisterEntry> newClubs;
    // Other spellings of clubs of the register (longName: the spelling),
    // which the name table learns with the write.
    QList<RegisterEntry> sameClubs;
};

// A value of the season file that the source gives otherwise: a result, or
// the date of a matchday. The file keeps its value unless it is taken.
struct ImportDifference
{
    enum Kind { Result, Date };
    Kind kind = Result;
    int matchday = 0;
    QString home;    // short names (results)
    QString away;
    QString pairing; // "FC Bayern München – Borussia Dortmund"
    QString inFile;  // "2:1", "13.09.2025"
    QString inSource;
    bool taken = false;

    // What names the difference in ImportOptions::take.
    QString key() const;
    // "Spieltag 5: FC Bayern München – Borussia Dortmund: in der Saisondatei
    // 2:1, bei OpenLigaDB 2:2".
    QString text(const QString& origin) const;
};

// How a report names where the games come from: "bei OpenLigaDB", or "in der
// Importdatei" for a file.
QString sourcePhrase(const QString& origin);

// What importing a result file would do to its season file. Nothing is
// written until writeImport.
struct ImportPlan
{
    QString fileName;         // the season file, "Liga2018.19"
    QString origin;           // the source: "OpenLigaDB", or empty for a file
    bool createsFile = false; // the season file does not exist yet
    Season season;         // the season as it would be written
    int results = 0;       // results filled in (or taken from the source)
    int dates = 0;         // matchday dates set (or taken from the source)
    QStringList changes;   // one line per result or date filled in
    QList<ImportDifference> differences; // every value that differs from the season file
    QStringList newClubs;  // created season: the promoted clubs
    QList<RegisterEntry> addedClubs; // created season: what joins the register with it
    QList<RegisterEntry> addedSpellings; // what joins the name table with it
    QString nameTable;     // the name table the spellings are added to (its path)

    bool hasChanges() const { return createsFile || results > 0 || dates > 0; }
    // Results of the season file that differ from the source and stay as
    // they are. Dates differ between sources by nature (one dates a matchday
    // by its Friday game, the other by its Saturday games) and are not
    // counted.
    int keptResults() const;
    int takenCount(ImportDifference::Kind kind) const;
    // The summary and every change, difference and new club, as shown to
    // the user before anything is written.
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
// register and the spellings it adds to the name table (should the season
// file then fail, they stay, which harms nothing: the register holds a club
// no season uses yet, the table a spelling of a known club).
WriteResult writeImport(const DataFolder& folder, const ImportPlan& plan);

} // namespace torvio
