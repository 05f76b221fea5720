#include "cli/ImportCommand.h"

#include "import/ClubNames.h"
#include "import/FootballTxt.h"
#include "import/SeasonImport.h"
#include "season/DataFolder.h"
#include "season/ProgramFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace torvio::cli {

namespace {
enum Exit
{
    Ok = 0,
    Problems = 1,
    Usage = 2
};
const char* const kUsage = "Aufruf: torvio-cli import --data DIR FILE [--write] [--overwrite]\n";
} // namespace

int importCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {QStringLiteral("data"), QStringLiteral("Datenordner"), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("write"), QStringLiteral("Änderungen schreiben")});
    parser.addOption(
        {QStringLiteral("overwrite"), QStringLiteral("abweichende Werte überschreiben")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Ergebnisdatei (Football.TXT)"));
    if (!parser.parse(QStringList{QStringLiteral("torvio-cli")} + arguments)) {
        err << parser.errorText() << '\n' << kUsage;
        return Usage;
    }
    if (!parser.isSet(QStringLiteral("data")) || parser.positionalArguments().size() != 1) {
        err << "--data DIR und genau eine Ergebnisdatei erwartet\n" << kUsage;
        return Usage;
    }
    const DataFolder folder(parser.value(QStringLiteral("data")));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return Usage;
    }

    const auto source = readFootballTxtFile(parser.positionalArguments().first());
    if (!source) {
        err << source.error().toString() << '\n';
        return Problems;
    }
    const ClubNames names =
        ClubNames::load(folder, findShippedData(QCoreApplication::applicationDirPath()));
    const ImportResult result = planImport(
        *source, folder, names, {.overwrite = parser.isSet(QStringLiteral("overwrite"))});
    if (!result.ok()) {
        for (const ReadError& error : result.errors)
            err << error.toString() << '\n';
        err << "Nichts geschrieben.\n";
        return Problems;
    }
    const ImportPlan& plan = result.plan;
    for (const QString& line : plan.reportLines())
        out << line << '\n';
    if (!plan.hasChanges())
        return plan.conflicts.isEmpty() ? Ok : Problems;
    if (!parser.isSet(QStringLiteral("write"))) {
        out << "Nichts geschrieben (schreiben mit --write).\n";
        return Ok;
    }
    if (plan.blocked()) {
        err << plan.fileName << ": Abweichungen von der Saisondatei; nichts geschrieben "
            << "(übernehmen mit --overwrite)\n";
        return Problems;
    }
    if (const WriteResult written = writeImport(folder, plan); !written) {
        err << written.error().toString() << '\n';
        return Problems;
    }
    out << "Geschrieben: " << plan.fileName << '\n';
    return Ok;
}

} // namespace torvio::cli
