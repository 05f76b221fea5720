#pragma once

#include <QString>
#include <QStringList>

namespace torvio {

// The program's version, as the build sets it: "0.1.0".
QString programVersion();

// The usage of the program torvio (its --help).
QString programUsage();

// What torvio answers on its own command line without opening a window:
// --help, -h and --version print to standard output and give 0; a wrong
// call (an unknown option, --folder without its folder, an argument the
// program does not take) prints what is wrong and the usage to standard
// error and gives 2; otherwise -1, and the program starts. Qt's own options
// (-style, -session, …) pass.
int answerProgramInfo(int argc, char** argv);
// The same on arguments without the program's name, the texts returned.
int answerProgramInfo(const QStringList& arguments, QString* out, QString* err);

// The manual page torvio(1), in roff.
QString programManualPage();

// The text escaped for roff: backslashes, hyphens, and a dot or apostrophe
// at the start of a line.
QString roffEscaped(const QString& text);

// The head of a manual page in section 1: title line and NAME.
QString manualPageHead(const QString& name, const QString& summary);

} // namespace torvio
