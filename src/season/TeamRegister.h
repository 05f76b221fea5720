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

// Why a club's name (a long name or a spelling) cannot stand in the
// register, the name table or a season file as it is, in a German
// sentence; empty when it can: no blanks at its ends, no double quote, no
// line end, only characters of the files' code page.
QString clubNameProblem(const QString& name);

// Why entry cannot join the register as it stands (with the entries of
// added before it), in a German sentence; empty when it can. A short name
// is one to five capitals or digits not in use; a long name passes
// clubNameProblem and is not yet in the register.
QString newClubProblem(const RegisterEntry& entry, const TeamRegister& entries,
                       const QList<RegisterEntry>& added = {});

// What readRegister() passes over, each with the file and line: the
// problems the command-line check prints. Empty when all is well.
QList<ReadError> checkRegister(const QByteArray& bytes, const QString& fileName);

} // namespace torvio
