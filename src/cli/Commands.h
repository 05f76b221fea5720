#pragma once

#include <QStringList>
#include <QTextStream>

namespace torvio {
class DataFolder;
struct SourceSeason;
} // namespace torvio

namespace torvio::cli {

class Arguments;

// Runs the command line (arguments without the program name) and writes to
// out and err; returns the exit status.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The commands, each on its parsed arguments; what each prints is written
// in the command table.
int tableCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int checkCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int fixturesCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int crossTableCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int planCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int seasonStatCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int allTimeCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int importCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int chartCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int updateCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int undoCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
int tippCommand(const Arguments& arguments, QTextStream& out, QTextStream& err);
// The actions of tipp: players, add-player, enter, table, matchday.
QStringList tipActionNames();

// Plans the games of a result file against the data folder, prints the
// report and writes as --write and --overwrite say (import and update).
int applyImport(const SourceSeason& source, const DataFolder& folder, const Arguments& arguments,
                QTextStream& out, QTextStream& err);

} // namespace torvio::cli
