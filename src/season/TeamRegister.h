#pragma once

#include "season/Outcome.h"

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

// A club's key in the season files is at most this many characters long.
constexpr int kMaxShortNameLength = 5;

// Every club known to the program, in the order of alleteams.dat; an
// entry's position (from 1) is its register number.
using TeamRegister = QList<RegisterEntry>;

// Reads alleteams.dat: fields separated by commas or line ends, taken two by
// two; a field in double quotes may hold commas, an unquoted one is trimmed.
// No characters are converted. This reader is lenient: what it has to pass
// over (a field without a partner, an unclosed quote) is left out, and
// checkRegister() names it.
TeamRegister readRegister(const QByteArray& bytes);

// The register file at path; a missing file (or an empty path) is an empty
// register. A file that cannot be opened, or one in which checkRegister()
// finds a problem, is an error naming the file and the line of the first
// problem: a damaged register would silently pair the wrong names.
ReadResult<TeamRegister> readRegisterFile(const QString& path);

// What readRegister() passes over, each with the file and line: the
// problems the command-line check prints. Empty when all is well.
QList<ReadError> checkRegister(const QByteArray& bytes, const QString& fileName);

} // namespace torvio
