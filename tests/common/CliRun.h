#pragma once

#include "cli/Commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace torvio {

// What one run of the command-line tool printed and returned.
struct CliOutput
{
    int status;
    QString out;
    QString err;
};

// Runs torvio-cli in the test's process with these arguments.
inline CliOutput runCli(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = cli::run(args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

} // namespace torvio
