#pragma once

#include <QString>

namespace torvio {

// Why a file could not be read: the file, the 1-based line (0 when the
// fault concerns the whole file) and what was expected there.
struct ReadError
{
    QString file;
    int line = 0;
    QString message;

    bool isNull() const { return message.isEmpty(); }
    // "file:line: message", the form the command-line check prints.
    QString toString() const
    {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message)
                        : QStringLiteral("%1: %2").arg(file, message);
    }
};

} // namespace torvio
