/*
 * Builds the texts torvio gives about itself from one option table and one folder rule: the usage
 * for --help, the version and a roff manual page, so the terminal and the manual say the same. It
 * also checks the command line before any window opens. answerProgramInfo first scans every
 * argument for help or version, which win wherever they stand. It then walks the list again and
 * stops at the first wrong argument, stepping over the values of --folder and of Qt's valued
 * options. The argc/argv overload converts the arguments and prints the texts that the list
 * overload returns.
 */
#include "appsupport/ProgramInfo.h"

#include <QStringList>

#include <cstdio>

namespace torvio {

namespace {

// One row shared by programUsage and programManualPage: the label is shown as it stands in the
// usage and escaped for roff in the manual page.
struct ProgramOption
{
    const char* label;
    const char* description;
};

// The options of torvio, for its --help and its manual page.
constexpr ProgramOption kOptions[] = {
    {"--folder DIR", "der Programmordner mit dem Datenordner Daten"},
    {"-h, --help", "diese Hilfe zeigen und enden"},
    {"--version", "die Version zeigen und enden"},
};

const char* const kSummary = "die Spielzeiten der 1. Fußball-Bundesliga verwalten";
// Which program folder the program takes, in lines for the terminal.
const char* const kFolderRule =
    "Ohne --folder arbeitet torvio im aktuellen Ordner, wenn er einen Ordner Daten hat,\n"
    "sonst im Ordner des Benutzers, den der erste Start mit den mitgelieferten Daten füllt.";

} // namespace

QString programVersion()
{
    return QStringLiteral(TORVIO_VERSION);
}

QString programUsage()
{
    QString text = QStringLiteral("Aufruf: torvio [--folder DIR]\n\nOptionen:\n");
    for (const ProgramOption& option : kOptions) {
        // leftJustified(16) pads the label to 16 columns so the descriptions line up; "--folder
        // DIR" has 12 characters, so every label here fits, and a longer one would push its
        // description right rather than be cut.
        text += QStringLiteral("  ") + QString::fromUtf8(option.label).leftJustified(16) +
                QString::fromUtf8(option.description) + QLatin1Char('\n');
    }
    // The usage ends with a blank line and then the folder rule, each line closed by a newline.
    return text + QLatin1Char('\n') + QString::fromUtf8(kFolderRule) + QLatin1Char('\n');
}

namespace {

// The options Qt takes from any program's command line, with a value or
// without; a session restored by the desktop passes -session, for example.
bool isQtOption(QString argument, bool* takesValue)
{
    static const QStringList valued{
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),  QStringLiteral("style"),
        QStringLiteral("stylesheet"),    QStringLiteral("session"),
        QStringLiteral("display"),       QStringLiteral("geometry"),
        QStringLiteral("title"),         QStringLiteral("name"),
        QStringLiteral("visual"),        QStringLiteral("ncols"),
        QStringLiteral("qmljsdebugger")};
    static const QStringList plain{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync"), QStringLiteral("cmap")};
    // Strips one or two leading dashes so "-style" and "--style" match alike.
    argument = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // The name ends at the first "=". takesValue is set only when there is no "=", so
    // "-style=fusion" swallows no further argument while "-style fusion" swallows "fusion".
    const QString name = equals < 0 ? argument : argument.left(equals);
    *takesValue = equals < 0 && valued.contains(name);
    // A name in neither list is reported as an unknown option by the caller.
    return valued.contains(name) || plain.contains(name);
}

} // namespace

int answerProgramInfo(const QStringList& arguments, QString* out, QString* err)
{
    const QString folder = QStringLiteral("--folder");
    // Help and version are answered even when other arguments are wrong, and the first of them
    // wins: "--version --help" prints the version.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            *out = programUsage();
            return 0;
        }
        if (argument == QLatin1String("--version")) {
            *out = QStringLiteral("torvio %1\n").arg(programVersion());
            return 0;
        }
    }
    // A wrong call is said before any window opens.
    QString wrong;
    // Stops at the first wrong argument, so only that one is reported.
    for (qsizetype i = 0; i < arguments.size() && wrong.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        bool takesValue = false;
        if (argument == folder) {
            // "--folder" as the last argument, or followed by an empty string, is wrong. Otherwise
            // ++i skips the next argument as the folder, whatever it is: "--folder -x" takes "-x"
            // as DIR.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                wrong = QStringLiteral("Der Option „--folder“ fehlt ihr Wert DIR");
            ++i;
        } else if (argument.startsWith(folder + QLatin1Char('='))) {
            // "--folder=" with nothing after the "=" lacks its value just as a bare "--folder" at
            // the end does.
            if (argument.size() == folder.size() + 1)
                wrong = QStringLiteral("Der Option „--folder“ fehlt ihr Wert DIR");
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // A valued Qt option skips the next argument as its value. When it stands last, i
            // passes the end and the loop simply ends.
            if (!isQtOption(argument, &takesValue))
                wrong = QStringLiteral("Unbekannte Option „%1“").arg(argument);
            else if (takesValue)
                ++i;
        } else {
            // Anything not starting with "-", and a lone "-", is a surplus argument.
            wrong = QStringLiteral("Überzähliges Argument „%1“").arg(argument);
        }
    }
    // -1 tells the caller to start the program; out and err stay untouched.
    if (wrong.isEmpty())
        return -1;
    *err = wrong + QStringLiteral("\n\n") + programUsage();
    // Exit status 2 with the complaint, a blank line and the usage in err; out is left as it was.
    return 2;
}

int answerProgramInfo(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program name; fromLocal8Bit decodes each argument in the
    // locale's encoding.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString out, err;
    const int status = answerProgramInfo(arguments, &out, &err);
    // Both streams are written, but for each status at most one text is non-empty, so only one
    // stream shows anything.
    std::fputs(out.toUtf8().constData(), stdout);
    std::fputs(err.toUtf8().constData(), stderr);
    return status;
}

QString roffEscaped(const QString& text)
{
    QString escaped = text;
    // Backslashes are escaped first so that the backslashes added below for hyphens and "\&" are
    // not doubled again; the other order would turn "-" into "\e-".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    // A roff "\-" prints a true minus sign, so options such as --folder come out typed as they
    // must be entered.
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    QStringList lines = escaped.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // A line starting with "." or "'" would be read as a roff request; a leading "\&", which
        // prints nothing, keeps it as text. The test runs per line because requests are recognised
        // only at a line's start.
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QStringLiteral("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

QString manualPageHead(const QString& name, const QString& summary)
{
    // .TH takes the upper-cased name, section 1, an empty date field and "Torvio" with the version
    // as source and manual; the NAME line reads "torvio \- summary".
    return QStringLiteral(".TH %1 1 \"\" \"Torvio %2\" \"Torvio\"\n.SH NAME\n%3 \\- %4\n")
        .arg(name.toUpper(), programVersion(), roffEscaped(name), roffEscaped(summary));
}

QString programManualPage()
{
    QString page = manualPageHead(QStringLiteral("torvio"), QString::fromUtf8(kSummary));
    page += QStringLiteral(".SH SYNOPSIS\n.B torvio\n.RB [ \\-\\-folder\n.IR DIR ]\n");
    page += QStringLiteral(
        ".SH BESCHREIBUNG\n.B torvio\n"
        "führt die Spielzeiten der 1. Fußball\\-Bundesliga seit 1963/64, eine Textdatei je "
        "Saison, und zeigt die Tabelle jeder Saison zu jedem Spieltag nach den Regeln ihrer "
        "Zeit, Formkurven, Statistiken einer Saison und über alle Spielzeiten.\n"
        "Ergebnisse werden Spieltag für Spieltag eingegeben oder importiert; neue Spielzeiten "
        "entstehen in der Saisonbearbeitung.\n"
        "Die Hilfe zu jedem Fenster öffnet die Taste F1.\n");
    // Escaped so the hyphens of "--folder" in the rule print as minus signs like the option list.
    page += roffEscaped(QString::fromUtf8(kFolderRule)) + QLatin1Char('\n');
    page += QStringLiteral(".SH OPTIONEN\n");
    for (const ProgramOption& option : kOptions) {
        // Each option becomes a tagged paragraph, for example ".TP", ".B \-\-folder DIR", then its
        // description.
        page += QStringLiteral(".TP\n.B ") + roffEscaped(QString::fromUtf8(option.label)) +
                QLatin1Char('\n') + roffEscaped(QString::fromUtf8(option.description)) +
                QLatin1Char('\n');
    }
    page += QStringLiteral(".SH SIEHE AUCH\n.BR torvio\\-cli (1)\n");
    return page;
}

} // namespace torvio
