#pragma once

#include <QStringList>
#include <QTextStream>

namespace torvio::cli {

// torvio-cli seasonstat --data DIR SEASONFILE STAT [--team SHORT]: prints a
// season statistic as the window shows it (first line the panel caption).
int seasonStatCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

inline const char* const kSeasonStatUsage =
    "  torvio-cli seasonstat --data DIR SEASONFILE STAT [--team SHORT]\n";

} // namespace torvio::cli
