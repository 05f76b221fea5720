#pragma once

#include "cli/Command.h"
#include "export/ExportTable.h"

#include <optional>

namespace torvio::cli {

// The option --format of the commands that print a table, and --tsv where
// a command has it, a synonym of --format tsv.
struct FormatChoice
{
    bool valid = true;                  // false: a wrong value, reported on err
    std::optional<ExportFormat> format; // none: the command's own text
};
FormatChoice formatOption(const Arguments& arguments, QTextStream& err);

// Prints the table in the format, the same bytes a window's export writes.
void printExport(const ExportTable& table, ExportFormat format, QTextStream& out);

} // namespace torvio::cli
