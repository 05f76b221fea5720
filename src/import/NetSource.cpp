/*
 * Lists the two net sources with their names, command-line options and default base addresses, and
 * builds the address of a season at each. readNetAnswer passes an answer through readAnswer, which
 * rejects oversized or HTML answers and then parses the rest as OpenLigaDB JSON or as
 * Football.TXT. On failure the message is prefixed with the source's name; on success that name
 * becomes the season's origin.
 */
#include "import/NetSource.h"

#include "import/OpenLigaDb.h"

namespace torvio {

const QList<NetSourceInfo>& netSources()
{
    // Built once on first call, so the pointers netSourceByOption returns into this list stay
    // valid for the rest of the run.
    static const QList<NetSourceInfo> sources = {
        {NetSource::OpenLigaDb, "OpenLigaDB", "openligadb", "https://api.openligadb.de"},
        {NetSource::OpenFootball, "openfootball", "openfootball",
         "https://raw.githubusercontent.com/openfootball/deutschland/master"},
    };
    return sources;
}

const NetSourceInfo& netSourceInfo(NetSource source)
{
    for (const NetSourceInfo& info : netSources()) {
        if (info.source == source)
            return info;
    }
    // Both enum values have an entry, so this fallback to the first entry is not reached with a
    // declared value.
    return netSources().front();
}

const NetSourceInfo* netSourceByOption(const QString& option)
{
    for (const NetSourceInfo& info : netSources()) {
        // The comparison is case-sensitive, so "OpenLigaDB" on the command line finds nothing and
        // only "openligadb" does.
        if (option == QLatin1String(info.option))
            return &info;
    }
    return nullptr;
}

QUrl seasonUrl(NetSource source, const QString& base, int startYear)
{
    QString root = base.trimmed();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    if (source == NetSource::OpenLigaDb)
        return QUrl(QStringLiteral("%1/getmatchdata/bl1/%2").arg(root).arg(startYear));
    // The second year is two zero-padded digits of startYear + 1, so 2024 gives 2024-25 and 1999
    // gives 1999-00.
    return QUrl(QStringLiteral("%1/%2-%3/1-bundesliga.txt")
                    .arg(root)
                    .arg(startYear)
                    .arg((startYear + 1) % 100, 2, 10, QLatin1Char('0')));
}

namespace {

// A web page where data was expected: an error page of a proxy or portal,
// or a site that answers every address with its start page.
bool isHtml(const QByteArray& bytes)
{
    // Only the first 512 bytes are inspected, trimmed and lower-cased, so "  <HTML>" is caught
    // too; a leading three-byte marker is dropped before the tags are compared.
    QByteArray head = bytes.left(512).trimmed().toLower();
    if (head.startsWith("\xef\xbb\xbf"))
        head = head.mid(3).trimmed();
    return head.startsWith("<!doctype html") || head.startsWith("<html") ||
           head.startsWith("<?xml") || head.startsWith("<head") || head.startsWith("<body");
}

ReadResult<SourceSeason> readAnswer(NetSource source, const QByteArray& bytes, int startYear,
                                    const QString& fileName)
{
    if (bytes.size() > kMaxAnswerBytes)
        return ReadError{fileName, 0, answerTooLarge()};
    if (isHtml(bytes))
        return ReadError{fileName, 0,
                         QStringLiteral("die Antwort ist eine HTML-Seite, keine Spieldaten")};
    if (source == NetSource::OpenLigaDb)
        return readOpenLigaDb(bytes, startYear, fileName);
    auto season = readFootballTxt(bytes, fileName);
    if (season && season->startYear != startYear)
        return ReadError{fileName, 1,
                         QStringLiteral("die Datei gilt der Saison %1/%2, gefragt war %3/%4")
                             .arg(season->startYear)
                             .arg((season->startYear + 1) % 100, 2, 10, QLatin1Char('0'))
                             .arg(startYear)
                             .arg((startYear + 1) % 100, 2, 10, QLatin1Char('0'))};
    if (season && season->games.size() > kMaxAnswerGames)
        return ReadError{fileName, 0,
                         QStringLiteral("mehr als %1 Spiele in der Antwort").arg(kMaxAnswerGames)};
    return season;
}

} // namespace

ReadResult<SourceSeason> readNetAnswer(NetSource source, const QByteArray& bytes, int startYear,
                                       const QString& fileName)
{
    auto season = readAnswer(source, bytes, startYear, fileName);
    if (!season) {
        // Named as the answer of its source, not as a file.
        ReadError error = season.error();
        error.message = QStringLiteral("Antwort von %1: %2")
                            .arg(QLatin1String(netSourceInfo(source).name), error.message);
        return error;
    }
    season->origin = QLatin1String(netSourceInfo(source).name);
    return season;
}

} // namespace torvio
