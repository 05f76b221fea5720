#pragma once

#include <QStringList>
#include <QTextStream>

namespace torvio::cli {

// Runs the command line (arguments without the program name) and writes to
// out and err; returns the exit status.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace torvio::cli
