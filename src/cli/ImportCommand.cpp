/*
 * Carries out the import command. importCommand checks the data folder and reads the Football.TXT
 * file; applyImport then gathers the --same-club pairs, proposes clubs new to the register, and
 * plans the import against the folder. Only with --write does it write the season file, followed
 * by the carry-over file once the season is complete. When the plan has errors, nothing is
 * written. The result is an exit status: Ok, CallWrong, DataWrong or Kept.
 */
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
    // A data folder that cannot be found counts as a wrong call (CallWrong), not as faulty data.
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }

    const auto source = readFootballTxtFile(parser.positional().first());
    // A file that cannot be read or parsed is reported with its read error and counts as faulty
    // data.
    if (!source) {
        err << source.error().toString() << '\n';
        return DataWrong;
    }
    return applyImport(*source, folder, parser, out, err);
}

namespace {

// --same-club "NAME=SHORT", each one; false with a message on err for one
// that is not of that form.
bool sameClubs(const Arguments& parser, QList<RegisterEntry>& entries, QTextStream& err)
{
    for (const QString& value : parser.values("same-club")) {
        // lastIndexOf splits at the last "=", so a name that itself contains "=" stays whole:
        // "A=B=XY" gives name "A=B" and short name "XY". Without any "=", sign is -1, and the
        // check below rejects the value. The short name is upper-cased, so "Name=hsv" gives "HSV".
        const qsizetype sign = value.lastIndexOf(QLatin1Char('='));
        const QString name = value.left(sign).trimmed();
        const QString shortName = value.mid(sign + 1).trimmed().toUpper();
        if (sign < 0 || name.isEmpty() || shortName.isEmpty()) {
            err << "--same-club: „" << value << "“ ist nicht NAME=SHORT\n";
            return false;
        }
        entries.append({shortName, name});
    }
    return true;
}

} // namespace

int applyImport(const SourceSeason& source, const DataFolder& folder, const Arguments& parser,
                QTextStream& out, QTextStream& err)
{
    QList<RegisterEntry> same;
    // A malformed --same-club value stops the command before the register is loaded or any plan is
    // made.
    if (!sameClubs(parser, same, err))
        return CallWrong;
    const ClubNames names =
        ClubNames::load(folder, findShippedData(QCoreApplication::applicationDirPath()));
    // Clubs new to the register join it only when asked for; one whose name
    // resembles a club of the register may be that club spelled otherwise.
    const QList<NewClub> newClubs = proposeNewClubs(source, folder, names, same);
    const bool addClubs = parser.isSet("add-clubs");
    QList<RegisterEntry> entries;
    for (const NewClub& club : newClubs) {
        // Every proposal is collected whether --add-clubs is set or not, so that a failing plan
        // can list below what --add-clubs would add.
        entries.append(club.entry);
        if (!club.lookAlikes.isEmpty())
            err << "„" << club.entry.longName << "“ gleicht "
                << club.lookAlikes.join(QStringLiteral(", "))
                << "; ist es derselbe Verein, ordnet --same-club \"" << club.entry.longName
                << "=KURZNAME\" ihn zu.\n";
    }
    const ImportResult result =
        planImport(source, folder, names,
                   {.overwrite = parser.isSet("overwrite"),
                    .take = {},
                    .newClubs = addClubs ? entries : QList<RegisterEntry>(),
                    .sameClubs = same});
    if (!result.ok()) {
        for (const ReadError& error : result.errors)
            err << error.toString() << '\n';
        // The hint to --add-clubs appears only when the plan failed, clubs were proposed and the
        // option was not given. It lists each club as "long name (short name)".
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
    // The count of kept results comes from the plan, so it is reported both in a dry run and after
    // a write.
    const int kept = plan.keptResults();
    if (!parser.isSet("write")) {
        // A dry run reports that nothing was written only when there would have been something to
        // write: changes, or new spellings of club names.
        if (plan.hasChanges() || !plan.addedSpellings.isEmpty())
            out << "Nichts geschrieben (schreiben mit --write).\n";
        return Ok;
    }
    // With --write, a plan without changes or new spellings writes nothing, and nothing about
    // writing is printed.
    if (plan.hasChanges() || !plan.addedSpellings.isEmpty()) {
        if (const WriteResult written = writeImport(folder, plan); !written) {
            err << written.error().toString() << '\n';
            return DataWrong;
        }
        out << "Geschrieben: " << plan.fileName
            << " (die vorige Fassung lässt sich mit torvio-cli undo zurückholen)\n";
        // The last result of a season brings its carry-over file with it.
        if (const WriteResult carried = writeCarryOverIfComplete(folder, plan.season); !carried) {
            err << carried.error().toString() << '\n';
            return DataWrong;
        }
    }
    // Differing results that were kept yield the status Kept, even after a successful write, so
    // that a caller can tell that --overwrite would change more.
    if (kept > 0) {
        out << "Abweichende Ergebnisse behalten: " << kept << " (übernehmen mit --overwrite)\n";
        return Kept;
    }
    return Ok;
}

} // namespace torvio::cli
