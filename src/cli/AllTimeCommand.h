#pragma once

#include <QStringList>
#include <QTextStream>

namespace torvio::cli {

// torvio-cli alltime --data DIR KIND [--team SHORT] [--team2 SHORT]
//                    [--last-year YYYY] [--favourite LONGNAME]
// Prints the list header and every shown line of the all-time evaluation at
// catalogue position KIND; seasons that cannot be read are reported on err.
int allTimeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace torvio::cli
