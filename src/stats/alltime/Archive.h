#pragma once

#include "season/DataFolder.h"
#include "season/Outcome.h"
#include "season/Season.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace torvio::alltime {

// One season as the all-time statistics read it: the season file reader's
// lenient mode, so names stay exactly as they stand in the file (no repair,
// no trimming, short names not cut to five characters), and a date without a
// leading number is kept as "TT.MM.JJJJ". The shared season is never touched.
struct ArchiveSeason
{
    int year = 0;  // start year
    QString label; // "1963.64"
    Season season; // named by seasonFileNameForStartYear, so the season's rules apply
    // Every game has its result. A season still being played ranks among the
    // finished ones by its numbers so far; its lines say so (shownLabel).
    bool complete = true;

    // The label as the lines of a season's totals show it: "2025.26 (laufend)"
    // while the season is not complete.
    QString shownLabel() const { return markedLabel(label, complete); }
    static QString markedLabel(const QString& label, bool complete)
    {
        return complete ? label : label + QStringLiteral(" (laufend)");
    }
};

// The start year of the last season the evaluations read: the current season
// (the one starting this calendar year from 1 August on), or the one before
// it when the current season is not to be included.
int lastSeasonYear(const QDate& today, bool includeCurrent);

// Reads one season file of the archive from its bytes.
ReadResult<ArchiveSeason> readArchiveSeason(QByteArrayView bytes, int startYear);
// Reads the season starting in that year from the data folder.
ReadResult<ArchiveSeason> loadArchiveSeason(const DataFolder& folder, int startYear);

// The message shown for a season that cannot be read.
QString seasonMissingMessage(int startYear);

// Reads the seasons 1963 … lastYear one after the other, each afresh, and
// hands each one that reads to visit. A season that cannot be read adds its
// message to messages, in year order, and is left out.
void walkSeasons(const DataFolder& folder, int lastYear, QStringList* messages,
                 const std::function<void(const ArchiveSeason&)>& visit);

// The leading number of a text: blanks skipped, then digits (a decimal point
// allowed once) up to the first other character; 0 when there is none.
int leadingNumber(QStringView text);

} // namespace torvio::alltime
