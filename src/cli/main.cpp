#include "cli/Command.h"
#include "cli/Commands.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The usage and the version come before anything is set up, and so do
    // the commands that only read and print: setting up the application
    // (the locale, the event dispatcher) costs more than some of them.
    std::unique_ptr<QCoreApplication> app;
    static const QStringList kQuick{QStringLiteral("--help"), QStringLiteral("-h"),
                                    QStringLiteral("help"), QStringLiteral("--version")};
    const torvio::cli::Command* command =
        arguments.isEmpty() ? nullptr : torvio::cli::findCommand(arguments.first());
    if (arguments.isEmpty() || (!kQuick.contains(arguments.first()) && (!command || command->needsApplication)))
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return torvio::cli::run(arguments, out, err);
}
