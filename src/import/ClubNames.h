#pragma once

#include "season/TeamRegister.h"

#include <QHash>
#include <QString>

namespace torvio {

class DataFolder;

// How the clubs are spelled in imported result files, each spelling with the
// short name of the club in the register. Kept in the data folder as
// vereinsnamen.dat, in the register's format ("SHORT","Spelling" per line,
// Windows-1252), so a user can add a spelling with any text editor.
class ClubNames
{
public:
    ClubNames() = default;
    explicit ClubNames(const TeamRegister& entries);

    static QString fileName() { return QStringLiteral("vereinsnamen.dat"); }

    // The table of the data folder; where that folder has none (a folder set
    // up by an older version), the one of the shipped data. A table that
    // cannot be read is empty and carries the error, which stops an import.
    static ClubNames load(const DataFolder& folder, const QString& shippedData);
    const ReadError& readError() const { return m_error; }
    // The file the table was read from; empty when there is none.
    const QString& path() const { return m_path; }

    // The short name for a spelling (exact match), or an empty text.
    QString shortName(const QString& spelling) const { return m_shortBySpelling.value(spelling); }
    bool isEmpty() const { return m_shortBySpelling.isEmpty(); }

private:
    QHash<QString, QString> m_shortBySpelling;
    ReadError m_error;
    QString m_path;
};

} // namespace torvio
