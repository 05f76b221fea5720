/*
 * Turns a season argument into a folder and a file name, then loads that season and prints the
 * read error when it fails.
 */
#include "cli/SeasonArgument.h"

#include "season/SeasonStore.h"

#include <QFileInfo>

namespace torvio::cli {

NamedFile resolveFile(const DataFolder& folder, const QString& argument)
{
    const QFileInfo info(argument);
    // Only the file-name part is looked up in the data folder, so a path whose folder does not
    // exist still finds the data folder's file. The spelling found in the folder replaces the one
    // given.
    const QString found = folder.find(info.fileName());
    if (!found.isEmpty())
        return {folder, QFileInfo(found).fileName()};
    if (info.isFile())
        return {DataFolder(info.absolutePath()), info.fileName()};
    return {folder, argument};
}

std::optional<Season> loadArgument(const QString& dataDir, const QString& argument,
                                   QTextStream& err)
{
    const NamedFile file = resolveFile(DataFolder(dataDir), argument);
    ReadResult<Season> season = loadSeason(file.folder, file.name);
    if (!season) {
        err << season.error().toString() << '\n';
        return std::nullopt;
    }
    return std::move(*season);
}

} // namespace torvio::cli
