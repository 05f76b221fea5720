#include "appsupport/ProgramInfo.h"

#include <QStringList>

#include <cstdio>
#include <cstring>

namespace torvio {

namespace {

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
        text += QStringLiteral("  ") + QString::fromUtf8(option.label).leftJustified(16) +
                QString::fromUtf8(option.description) + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + QString::fromUtf8(kFolderRule) + QLatin1Char('\n');
}

int answerProgramInfo(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(programUsage().toUtf8().constData(), stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("torvio %s\n", TORVIO_VERSION);
            return 0;
        }
    }
    return -1;
}

QString roffEscaped(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    QStringList lines = escaped.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
            line.prepend(QStringLiteral("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

QString manualPageHead(const QString& name, const QString& summary)
{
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
        "entstehen im Saisoneditor.\n"
        "Die Hilfe zu jedem Fenster öffnet die Taste F1.\n");
    page += roffEscaped(QString::fromUtf8(kFolderRule)) + QLatin1Char('\n');
    page += QStringLiteral(".SH OPTIONEN\n");
    for (const ProgramOption& option : kOptions) {
        page += QStringLiteral(".TP\n.B ") + roffEscaped(QString::fromUtf8(option.label)) +
                QLatin1Char('\n') + roffEscaped(QString::fromUtf8(option.description)) +
                QLatin1Char('\n');
    }
    page += QStringLiteral(".SH SIEHE AUCH\n.BR torvio\\-cli (1)\n");
    return page;
}

} // namespace torvio
