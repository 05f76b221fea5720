/*
 * Maps club spellings to register short names, loading the table from the data folder or from the
 * shipped data. load returns one of three states. When no file is found, it returns a default
 * empty table. When the file cannot be read or names one spelling twice, it returns an empty table
 * carrying the error and the path. Otherwise it returns a filled table with its path.
 */
#include "import/ClubNames.h"

#include "season/DataFolder.h"

namespace torvio {

ClubNames::ClubNames(const TeamRegister& entries)
{
    // QHash::insert lets a later entry with the same spelling replace an earlier one. Through
    // load, only repeats with the same short name get this far.
    for (const RegisterEntry& entry : entries)
        m_shortBySpelling.insert(entry.longName, entry.shortName);
}

ClubNames ClubNames::load(const DataFolder& folder, const QString& shippedData)
{
    QString path = folder.find(fileName());
    // The shipped data is searched only when the data folder has no file and a shipped location is
    // given.
    if (path.isEmpty() && !shippedData.isEmpty())
        path = DataFolder::inProgramFolder(shippedData).find(fileName());
    if (path.isEmpty())
        return {};
    const ReadResult<TeamRegister> entries = readRegisterFile(path);
    ClubNames damaged;
    if (!entries) {
        damaged.m_error = entries.error();
        damaged.m_path = path;
        return damaged;
    }
    // A spelling that names two clubs would be a guess: the table is void.
    QHash<QString, QString> seen;
    // Scans all entries before the table is built, so a conflict leaves the returned table empty.
    for (qsizetype i = 0; i < entries->size(); ++i) {
        const RegisterEntry& entry = entries->at(i);
        const QString earlier = seen.value(entry.longName);
        if (!earlier.isEmpty() && earlier != entry.shortName) {
            // The error position is the entry's 1-based index, so a conflict in the second entry
            // reports 2.
            damaged.m_error = ReadError{path, int(i + 1),
                                        QStringLiteral("„%1“ steht für %2 und für %3")
                                            .arg(entry.longName, earlier, entry.shortName)};
            return damaged;
        }
        seen.insert(entry.longName, entry.shortName);
    }
    ClubNames names(*entries);
    names.m_path = path;
    return names;
}

} // namespace torvio
