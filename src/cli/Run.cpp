/*
 * Dispatches a command line and returns the exit status. Top-level help and --version are answered
 * first. Then the named command is looked up, and its own --help, or --list for numbered choices,
 * is answered without parsing. Otherwise its arguments are parsed and the command runs. Usage goes
 * to out when it was asked for, and to err after a wrong call.
 */
#include "cli/Command.h"
#include "cli/Commands.h"
#include "cli/Help.h"

namespace torvio::cli {

namespace {

bool asksForHelp(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // Arguments after "--" are operands, so a "--help" among them is not a request for help.
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
            argument == QLatin1String("-help"))
            return true;
    }
    return false;
}

} // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // A call without arguments is wrong; the usage goes to err.
    if (arguments.isEmpty()) {
        writeUsage(err);
        return CallWrong;
    }
    const QString& first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
        first == QLatin1String("help")) {
        // "help COMMAND" explains that command; a command that does not
        // exist is a wrong call.
        if (arguments.size() < 2) {
            writeUsage(out);
            return Ok;
        }
        const Command* asked = findCommand(arguments[1]);
        if (!asked) {
            err << "Unbekannter Befehl: " << arguments[1] << "\n\n";
            writeUsage(err);
            return CallWrong;
        }
        writeCommandHelp(*asked, out);
        return Ok;
    }
    if (first == QLatin1String("--version")) {
        out << versionLine() << '\n';
        return Ok;
    }
    const Command* command = findCommand(first);
    if (!command) {
        err << "Unbekannter Befehl: " << first << "\n\n";
        writeUsage(err);
        return CallWrong;
    }
    const QStringList rest = arguments.mid(1);
    if (asksForHelp(rest)) {
        writeCommandHelp(*command, out);
        return Ok;
    }
    // --list answers alone, as --help does: what the numbers stand for.
    if (command->choiceNames && rest.contains(QLatin1String("--list"))) {
        for (const QString& line : choiceLines(*command))
            out << line << '\n';
        return Ok;
    }
    // A wrong call shows the command's usage after the message.
    Arguments parsed;
    // A failed parse counts as CallWrong. That status, whether from parsing or returned by the
    // command itself, adds the command's usage on err.
    const int status =
        command->parse(rest, parsed, err) ? command->run(parsed, out, err) : int(CallWrong);
    if (status == CallWrong) {
        err << '\n';
        writeCommandHelp(*command, err);
    }
    return status;
}

} // namespace torvio::cli
