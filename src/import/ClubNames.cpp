#include "import/ClubNames.h"

#include "season/DataFolder.h"

namespace torvio {

ClubNames::ClubNames(const TeamRegister& entries)
{
    for (const RegisterEntry& entry : entries)
        m_shortBySpelling.insert(entry.longName, entry.shortName);
}

ClubNames ClubNames::load(const DataFolder& folder, const QString& shippedData)
{
    QString path = folder.find(fileName());
    if (path.isEmpty() && !shippedData.isEmpty())
        path = DataFolder::inProgramFolder(shippedData).find(fileName());
    if (path.isEmpty())
        return {};
    const ReadResult<TeamRegister> entries = readRegisterFile(path);
    if (entries)
        return ClubNames(*entries);
    ClubNames damaged;
    damaged.m_error = entries.error();
    return damaged;
}

} // namespace torvio
