#pragma once

#include <QString>
#include <QTextStream>

namespace torvio::cli {

struct Command;

// "torvio-cli 0.1.0"
QString versionLine();
// What the exit statuses mean, one line.
QString exitStatusText();
// The words an operand of the command takes: "STAT: no-defeat, …"; for
// numbers that name something, the sentence before their list: "KIND: die
// Nummer einer der 49 Statistikarten (…):".
QString choicesText(const Command& command);
// Those numbers with what they name, one a line (" 1  Längste …"); empty
// for a command whose choices are words.
QStringList choiceLines(const Command& command);
// The usage of the whole tool: every command's synopsis and summary.
void writeUsage(QTextStream& out);
// One command's usage: synopsis, description, options.
void writeCommandHelp(const Command& command, QTextStream& out);

// The manual page torvio-cli(1), in roff.
QString cliManualPage();
// The bash completion of torvio-cli: commands, options, their fixed values
// and the files of the --data folder.
QString bashCompletion();

} // namespace torvio::cli
