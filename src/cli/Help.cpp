/*
 * Builds the German help texts from the command table that commands() returns: the whole tool's
 * usage, one command's usage, and the sentences about choice operands and exit statuses that the
 * manual page and the completion reuse. Long sentences go through wrapped at 78 columns, and rows
 * of commands and options go through writeColumns so that their descriptions line up under each
 * other.
 */
#include "cli/Help.h"

#include "appsupport/ProgramInfo.h"
#include "cli/Command.h"

namespace torvio::cli {

namespace {

// The text broken into lines of at most width characters, each after indent.
QString wrapped(const QString& text, int width, const QString& indent)
{
    QString result, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word starts a new line only when the current line is not empty, so a single word
        // longer than width still gets a line of its own. The 1 counts the joining space. Example:
        // width 10, no indent, line "abc", word "defgh": 0+3+1+5 = 9 fits; a further word "ij"
        // gives 0+9+1+2 = 12 > 10, so "abc defgh" is flushed first.
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > width) {
            result += indent + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Flushes the last line. Text without words gives an empty result, not even a newline.
    if (!line.isEmpty())
        result += indent + line + QLatin1Char('\n');
    return result;
}

QString optionLabel(const Option& option)
{
    QString label = QStringLiteral("--") + QLatin1String(option.name);
    if (option.valueName)
        label += QLatin1Char(' ') + QLatin1String(option.valueName);
    return label;
}

void writeColumns(QTextStream& out, const QString& left, const QString& right)
{
    // The left column, with its two-space margin, takes 27 characters before the separating space.
    // A left text longer than kLeft - 2 = 25 characters is not cut off; it pushes the right text
    // further along that row.
    constexpr int kLeft = 27;
    out << "  " << left.leftJustified(kLeft - 2) << ' ' << right << '\n';
}

} // namespace

QString choicesText(const Command& command)
{
    const QString operand = command.choicesOperandName();
    const QStringList choices = command.choices();
    // When choiceNames is set, the choices are numbers that name statistic kinds. The text then
    // gives only their count and the hint to --list, and choiceLines supplies the list itself.
    if (command.choiceNames)
        return operand + QStringLiteral(": die Nummer einer der %1 Statistikarten (torvio-cli %2 --list):")
                             .arg(choices.size())
                             .arg(QLatin1String(command.name));
    return operand + QStringLiteral(": ") + choices.join(QStringLiteral(", "));
}

QStringList choiceLines(const Command& command)
{
    QStringList lines;
    if (!command.choiceNames)
        return lines;
    const QStringList choices = command.choices();
    const QStringList names = command.choiceNames();
    // Pairs stop at the shorter of the two lists. rightJustified(2) aligns one- and two-digit
    // numbers, so "7" becomes " 7" above "12".
    for (qsizetype i = 0; i < choices.size() && i < names.size(); ++i)
        lines << choices[i].rightJustified(2) + QStringLiteral("  ") + names[i];
    return lines;
}

QString versionLine()
{
    return QStringLiteral("torvio-cli ") + programVersion();
}

QString exitStatusText()
{
    return QStringLiteral("0 Erfolg, 1 die Daten sind fehlerhaft (eine beschädigte Datei, ein "
                          "Konflikt), 2 der Aufruf ist falsch.");
}

void writeUsage(QTextStream& out)
{
    out << "Aufruf:\n";
    for (const Command& command : commands())
        out << "  " << command.synopsis() << '\n';
    out << "  torvio-cli BEFEHL --help | torvio-cli help BEFEHL\n"
        << "  torvio-cli --help | -h | help\n"
        << "  torvio-cli --version\n\n"
        << "Befehle:\n";
    for (const Command& command : commands())
        writeColumns(out, QLatin1String(command.name), QString::fromUtf8(command.summary));
    out << '\n' << wrapped(QStringLiteral("Exit-Status: ") + exitStatusText(), 78, QString());
}

void writeCommandHelp(const Command& command, QTextStream& out)
{
    out << "Aufruf: " << command.synopsis() << "\n\n"
        << wrapped(QString::fromUtf8(command.description), 78, QString()) << "\nOptionen:\n";
    for (const Option& option : command.options)
        writeColumns(out, optionLabel(option), QString::fromUtf8(option.description));
    writeColumns(out, QStringLiteral("-h, --help"), QStringLiteral("diese Hilfe"));
    // Only a command with choices gets this paragraph. For numbered choices the named lines follow
    // it, each indented by two spaces.
    if (command.choices) {
        out << '\n' << wrapped(choicesText(command), 78, QString());
        for (const QString& line : choiceLines(command))
            out << "  " << line << '\n';
    }
    out << '\n' << wrapped(QStringLiteral("Exit-Status: ") + exitStatusText(), 78, QString());
}

} // namespace torvio::cli
