/*
 * Downloads one season from a network source and imports it. updateCommand checks the data folder,
 * the start year, the source and the base address, then builds the season URL. fetchAnswer runs
 * the separate transfer program to get the answer, readNetAnswer parses it, and applyImport writes
 * the result. Every failure before applyImport prints its reason together with "Nichts
 * geschrieben." and returns without touching the folder.
 */
#include "cli/Command.h"
#include "cli/Commands.h"

#include "cli/LibProgram.h"
#include "import/NetSource.h"
#include "netupdate/DownloadRules.h"
#include "season/Clock.h"
#include "season/DataFolder.h"

namespace torvio::cli {

namespace {

// The outcome of a transfer: the answer's bytes on success, otherwise only an error text.
struct FetchedAnswer
{
    QByteArray bytes;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// The transfer needs the network libraries, which the command-line tool
// never loads: torvio-fetch fetches, and this side holds the size limit too.
FetchedAnswer fetchAnswer(const QUrl& url, int startYear)
{
    DownloadRules rules;
    // The not-found message with the start year is given to torvio-fetch as an argument, and the
    // fully encoded URL comes last.
    const QStringList arguments{QStringLiteral("--not-found"),
                                QStringLiteral("keine Daten für %1").arg(startYear),
                                url.toString(QUrl::FullyEncoded)};
    const LibProgramRun run =
        runLibProgram(QStringLiteral("torvio-fetch"), arguments,
                      QProcessEnvironment::systemEnvironment(), rules.maxBytes);
    switch (run.outcome) {
    case LibProgramRun::Missing:
        return {{}, run.program + QStringLiteral(": das Programm für die Übertragung fehlt")};
    case LibProgramRun::Failed:
        return {{}, run.program + QStringLiteral(": ") + run.error};
    case LibProgramRun::TooMuch:
        return {{},
                answerTooLargeFrom(url.host().isEmpty() ? url.toDisplayString() : url.host())};
    case LibProgramRun::Finished:
        break;
    }
    // A finished run with a non-zero exit reports the program's own error output, or a plain abort
    // text when that output is empty.
    if (run.exitCode != 0) {
        const QString message = QString::fromUtf8(run.err).trimmed();
        return {{}, message.isEmpty() ? run.program + QStringLiteral(": abgebrochen") : message};
    }
    return {run.out, {}};
}

} // namespace

int updateCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const DataFolder folder(parser.value("data"));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }
    bool yearOk = true;
    // Without --season the running season's start year is used, and yearOk stays true; both cases
    // must fall in the first…last season year range.
    const int startYear = parser.isSet("season") ? parser.value("season").toInt(&yearOk)
                                                 : runningSeasonStartYear();
    if (!yearOk || startYear < kFirstSeasonYear || startYear > kLastSeasonYear) {
        err << "--season: „" << parser.value("season") << "“ ist kein Startjahr (JJJJ)\n";
        return CallWrong;
    }
    // The default is openligadb; a null result means the name matches no source.
    const NetSourceInfo* source = netSourceByOption(
        parser.isSet("source") ? parser.value("source") : QStringLiteral("openligadb"));
    if (!source) {
        err << "--source: „" << parser.value("source") << "“ ist keine Quelle "
            << "(openligadb oder openfootball)\n";
        return CallWrong;
    }
    const QString base =
        parser.isSet("base-url") ? parser.value("base-url") : QLatin1String(source->defaultBase);
    const QUrl url = seasonUrl(source->source, base, startYear);
    // A base address that gives no scheme is refused here, before anything is fetched.
    if (!url.isValid() || url.scheme().isEmpty()) {
        err << "--base-url: „" << base << "“ ist keine Adresse\n";
        return CallWrong;
    }

    const FetchedAnswer answer = fetchAnswer(url, startYear);
    if (!answer.ok()) {
        err << answer.error << "\nNichts geschrieben.\n";
        return DataWrong;
    }
    const auto season =
        readNetAnswer(source->source, answer.bytes, startYear, url.toDisplayString());
    if (!season) {
        err << season.error().toString() << "\nNichts geschrieben.\n";
        return DataWrong;
    }
    // Only a parsed season reaches applyImport, which is given the folder and the options.
    return applyImport(*season, folder, parser, out, err);
}

} // namespace torvio::cli
