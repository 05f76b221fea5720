#pragma once

#include <QStringList>
#include <QTextStream>

namespace torvio::cli {

// torvio-cli import --data DIR FILE [--write] [--overwrite]: reads a season
// in Football.TXT and reports what it would change in the season file of the
// data folder; writes only with --write, and overwrites differing values
// only with --overwrite. Returns the exit status.
int importCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace torvio::cli
