#pragma once

#include "season/DataFolder.h"
#include "season/Season.h"

#include <QTextStream>

#include <optional>

namespace torvio::cli {

// The file a command-line argument names: a file of the data folder (in
// any letter case, under its own spelling), else the file at that path; the
// folder to load it from and its name there. A name found nowhere stays as
// given, so that the error names it.
struct NamedFile
{
    DataFolder folder;
    QString name;
};
NamedFile resolveFile(const DataFolder& folder, const QString& argument);

// The season named on the command line, loaded; nullopt (with the error
// printed) when it cannot be read.
std::optional<Season> loadArgument(const QString& dataDir, const QString& argument,
                                   QTextStream& err);

} // namespace torvio::cli
