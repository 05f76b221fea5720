#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace torvio::cli {

// The programs of lib/torvio do for the command-line tool what needs
// libraries the tool itself never loads (drawing, the net). They are found
// only beside the running program, at ../lib/torvio/NAME.
QString libProgram(const QString& name);

struct LibProgramRun
{
    enum Outcome
    {
        Finished, // ran to its end; exitCode, out and err hold what it did
        Missing,  // not there or not executable
        Failed,   // did not start or crashed; error says why
        TooMuch,  // printed more than the limit and was stopped
    };
    QString program;
    Outcome outcome = Failed;
    int exitCode = 0;
    QByteArray out;
    QByteArray err;
    QString error;
};

// Runs lib/torvio/NAME with an argument list (no shell) and waits for it
// while this thread's events go on. When maxOut is not negative, standard
// output beyond maxOut bytes stops the program.
LibProgramRun
runLibProgram(const QString& name, const QStringList& arguments,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
              qint64 maxOut = -1);

} // namespace torvio::cli
