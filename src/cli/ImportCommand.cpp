#include "cli/Command.h"
#include "cli/Commands.h"

#include "import/ClubNames.h"
#include "import/FootballTxt.h"
#include "import/NewClubs.h"
#include "import/SeasonImport.h"
#include "season/DataFolder.h"
#include "season/ProgramFolder.h"
#include "standings/CarryOverUpdate.h"

#include <QCoreApplication>

namespace torvio::cli {

int importCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const DataFolder folder(parser.value("data"));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }

    const auto source = readFootballTxtFile(parser.positional().first());
    if (!source) {
        err << source.error().toString() << '\n';
        return DataWrong;
    }
    return applyImport(*source, folder, parser, out, err);
}

int applyImport(const SourceSeason& source, const DataFolder& folder, const Arguments& parser,
                QTextStream& out, QTextStream& err)
{
    const ClubNames names =
        ClubNames::load(folder, findShippedData(QCoreApplication::applicationDirPath()));
    // Clubs new to the register join it only when asked for; one whose name
    // resembles a club of the register may be that club spelled otherwise.
    const QList<NewClub> newClubs = proposeNewClubs(source, folder, names);
    const bool addClubs = parser.isSet("add-clubs");
    QList<RegisterEntry> entries;
    for (const NewClub& club : newClubs) {
        entries.append(club.entry);
        if (!club.lookAlikes.isEmpty())
            err << "„" << club.entry.longName << "“ gleicht "
                << club.lookAlikes.join(QStringLiteral(", "))
                << "; ist es derselbe Verein, gehört die Schreibweise in "
                << ClubNames::fileName() << ".\n";
    }
    const ImportResult result =
        planImport(source, folder, names,
                   {.overwrite = parser.isSet("overwrite"),
                    .newClubs = addClubs ? entries : QList<RegisterEntry>()});
    if (!result.ok()) {
        for (const ReadError& error : result.errors)
            err << error.toString() << '\n';
        if (!addClubs && !entries.isEmpty()) {
            QStringList proposed;
            for (const RegisterEntry& club : entries)
                proposed << QStringLiteral("%1 (%2)").arg(club.longName, club.shortName);
            err << "Mit --add-clubs kommen in das Vereinsregister: "
                << proposed.join(QStringLiteral(", ")) << '\n';
        }
        err << "Nichts geschrieben.\n";
        return DataWrong;
    }
    const ImportPlan& plan = result.plan;
    for (const QString& line : plan.reportLines())
        out << line << '\n';
    if (!plan.hasChanges())
        return plan.conflicts.isEmpty() ? Ok : DataWrong;
    if (!parser.isSet("write")) {
        out << "Nichts geschrieben (schreiben mit --write).\n";
        return Ok;
    }
    if (plan.blocked()) {
        err << plan.fileName << ": Abweichungen von der Saisondatei; nichts geschrieben "
            << "(übernehmen mit --overwrite)\n";
        return DataWrong;
    }
    if (const WriteResult written = writeImport(folder, plan); !written) {
        err << written.error().toString() << '\n';
        return DataWrong;
    }
    out << "Geschrieben: " << plan.fileName << '\n';
    // The last result of a season brings its carry-over file with it.
    if (const WriteResult carried = writeCarryOverIfComplete(folder, plan.season); !carried) {
        err << carried.error().toString() << '\n';
        return DataWrong;
    }
    return Ok;
}

} // namespace torvio::cli
