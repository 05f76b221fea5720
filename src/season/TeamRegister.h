#pragma once

#include "season/ReadError.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace torvio {

struct RegisterEntry
{
    QString shortName;
    QString longName;
    bool operator==(const RegisterEntry&) const = default;
};

// Every club known to the program, in the order of alleteams.dat; an
// entry's position (from 1) is its register number.
using TeamRegister = QList<RegisterEntry>;

// Reads alleteams.dat: fields separated by commas or line ends, taken two by
// two; a field in double quotes may hold commas, an unquoted one is trimmed.
// No characters are converted. A missing or empty file is an empty register.
class RegisterReader
{
public:
    TeamRegister read(const QByteArray& bytes, const QString& fileName);
    TeamRegister readFile(const QString& path); // a missing file: empty, no problem

    // What the reader had to pass over (a field without a partner, an
    // unclosed quote); each names the file and line. Empty when all is well.
    const QList<ReadError>& problems() const { return m_problems; }

private:
    QList<ReadError> m_problems;
};

} // namespace torvio
