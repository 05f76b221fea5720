#pragma once

#include "season/Outcome.h"
#include "season/TeamRegister.h"

#include <QByteArray>
#include <QList>

namespace torvio {

class DataFolder;

// The clubs that stay in the league after a completed season, in their final
// order: "Bestteams" + season label in the data folder. Line 1 is the count,
// then one line "long name,SHORT" per club. The short name never holds a
// comma, so the reader splits at the last comma and a long name with a comma
// survives.
QByteArray carryOverBytes(const QList<RegisterEntry>& clubs);
ReadResult<QList<RegisterEntry>> readCarryOver(const QByteArray& bytes, const QString& fileName);

// The carry-over file of the season before the one starting in startYear
// ("Bestteams2008.09" for 2009); an error when it is missing or damaged.
ReadResult<QList<RegisterEntry>> readCarryOverBefore(const DataFolder& folder, int startYear);

WriteResult writeCarryOver(const DataFolder& folder, const QString& seasonLabel,
                           const QList<RegisterEntry>& clubs);

} // namespace torvio
