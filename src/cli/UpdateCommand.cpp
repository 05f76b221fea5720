#include "cli/Command.h"
#include "cli/Commands.h"

#include "import/NetSource.h"
#include "netupdate/Download.h"
#include "season/DataFolder.h"

namespace torvio::cli {

int updateCommand(const Arguments& parser, QTextStream& out, QTextStream& err)
{
    const DataFolder folder(parser.value("data"));
    if (!folder.isValid()) {
        err << folder.path() << ": Datenordner nicht gefunden\n";
        return CallWrong;
    }
    bool yearOk = false;
    const int startYear = parser.value("season").toInt(&yearOk);
    if (!yearOk || startYear < 1900 || startYear > 2999) {
        err << "--season: „" << parser.value("season") << "“ ist kein Startjahr (JJJJ)\n";
        return CallWrong;
    }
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
    if (!url.isValid() || url.scheme().isEmpty()) {
        err << "--base-url: „" << base << "“ ist keine Adresse\n";
        return CallWrong;
    }

    DownloadRules rules;
    rules.notFound = QStringLiteral("keine Daten für %1").arg(startYear);
    const FetchResult answer = fetch(url, rules);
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
    return applyImport(*season, folder, parser, out, err);
}

} // namespace torvio::cli
