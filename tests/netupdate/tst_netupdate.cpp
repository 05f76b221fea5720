// torvio-cli update against a server on 127.0.0.1 that serves the shipped
// seasons as the two sources would: what it fills and creates, and every
// way the transfer or the answer can fail, leaving the data folder as it was.
#include "cli/LibProgram.h"
#include "common/CliRun.h"
#include "common/FixedClock.h"
#include "common/HttpServer.h"
#include "common/ImportFolder.h"
#include "common/SeasonSource.h"
#include "common/Seasons.h"
#include "common/SourceSpelling.h"
#include "import/OpenLigaDb.h"
#include "netupdate/Download.h"
#include "season/SeasonFileWriter.h"
#include "season/SeasonStore.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace torvio;

namespace {

// The season file that `--season 2024` targets; the tests compare it with the shipped copy of the
// same name, so the answers below must reproduce that season exactly.
const QString kSeason = QStringLiteral("Liga2024.25");
// Path OpenLigaDB requests for the 2024 season; `serve()` registers answers only under this path
// or the openfootball one, so the program's request must match it for the test's answer to be
// reached.
const QByteArray kOpenLigaDbPath = "/getmatchdata/bl1/2024";
const QByteArray kOpenFootballPath = "/2024-25/1-bundesliga.txt";

// Builds an OpenLigaDB JSON answer from a shipped season, converted to source form with
// `sourceSpelling`; `keys` picks the camel-case spelling or the capitalised spelling of older
// answers for the same games.
QByteArray openLigaDbAnswer(const QString& seasonFile, JsonKeys keys = JsonKeys::CamelCase)
{
    return writeOpenLigaDb(sourceOfSeason(shippedSeason(seasonFile), sourceSpelling), keys);
}

// Reads the openfootball fixture text for a season folder, e.g. "2024-25" gives
// `TORVIO_FIXTURES/openfootball/2024-25/1-bundesliga.txt`.
QByteArray openFootballAnswer(const QString& folder)
{
    return bytesOf(QStringLiteral(TORVIO_FIXTURES "/openfootball/") + folder +
                   QStringLiteral("/1-bundesliga.txt"));
}

// Every call through this helper passes `--season 2024` and `--write`. The report-only check and
// `wrongCalls` need other arguments, so they call `runCli` directly.
CliOutput update(const ImportFolder& folder, const QString& source, const QString& base,
                 const QStringList& more = {})
{
    return runCli(QStringList{QStringLiteral("update"), QStringLiteral("--data"),
                              folder.data.path(), QStringLiteral("--season"),
                              QStringLiteral("2024"), QStringLiteral("--source"), source,
                              QStringLiteral("--base-url"), base, QStringLiteral("--write")} +
                  more);
}


// Serves the answer under /case at the path the source asks for, behind
// redirects hops.
QString serve(HttpServer& server, const QString& source, HttpServer::Answer answer, int hops = 0)
{
    // Any source name other than "openligadb" gets the openfootball path, so a misspelt source
    // still gets an answer there.
    const QByteArray path = source == QLatin1String("openligadb") ? kOpenLigaDbPath
                                                                  : kOpenFootballPath;
    server.serve("/case" + path, std::move(answer));
    // Builds the chain from the last hop back. With hops = 2, /hop2 redirects to /case and /hop1
    // redirects to /hop2, so a request starting at /hop1 follows 2 redirects. With hops = 0 the
    // loop does not run.
    for (int hop = hops; hop > 0; --hop) {
        const QByteArray from = "/hop" + QByteArray::number(hop);
        const QByteArray to = hop == hops ? "/case" : "/hop" + QByteArray::number(hop + 1);
        server.serve(from + path, {302, {}, to + path});
    }
    // The program appends the source path to this base, so with hops the first request lands on
    // /hop1 and must follow the 302 chain.
    return server.base(hops > 0 ? QStringLiteral("/hop1") : QStringLiteral("/case"));
}

} // namespace

class TestNetUpdate : public QObject
{
    Q_OBJECT
private slots:
    // Shared rows for `fillsBlankedSeason` and `createsSeason`. The redirects column is the hop
    // count; 5 hops must still succeed, while `sixRedirectsAreTooMany` shows that 6 fail.
    void sources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("redirects");
        QTest::newRow("OpenLigaDB") << QStringLiteral("openligadb") << openLigaDbAnswer(kSeason) << 0;
        QTest::newRow("OpenLigaDB, keys of older answers")
            << QStringLiteral("openligadb") << openLigaDbAnswer(kSeason, JsonKeys::Capitalised)
            << 0;
        QTest::newRow("openfootball") << QStringLiteral("openfootball")
                                      << openFootballAnswer(QStringLiteral("2024-25")) << 0;
        QTest::newRow("OpenLigaDB behind 5 redirects")
            << QStringLiteral("openligadb") << openLigaDbAnswer(kSeason) << 5;
    }

    // A blanked 2024/25 filled from the source is the shipped file byte for
    // byte, and its carry-over file comes with it; the request says who asks.
    void fillsBlankedSeason_data() { sources_data(); }
    // The folder holds only a blanked 2024/25, so every result and date must come from the answer
    // for the bytes to equal the shipped file.
    void fillsBlankedSeason()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, answer);
        QFETCH(int, redirects);
        HttpServer server;
        ImportFolder folder({});
        // The blanked season is saved first, so the update fills an existing file rather than
        // creating one as in `createsSeason`.
        QVERIFY(saveSeason(folder.data, blanked(shippedSeason(kSeason))));

        const CliOutput r = update(folder, source, serve(server, source, {200, answer}, redirects));
        QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("Geschrieben: Liga2024.25")), qPrintable(r.out));
        // A byte-for-byte comparison, so any difference in formatting, order or line endings from
        // the writer fails here, not only differing data.
        QCOMPARE(bytesOf(folder.path(kSeason)), bytesOf(QStringLiteral(TORVIO_DATA "/Daten/") + kSeason));
        QVERIFY(QFile::exists(folder.path(DataFolder::carryOverFileName(QStringLiteral("2024.25")))));
        // `lastRequest()` holds the raw request text; the check looks for the header line prefix
        // only, not a version.
        QVERIFY2(server.lastRequest().contains("User-Agent: Torvio/"), server.lastRequest());

        // Asked again, the source has nothing new.
        const CliOutput again = update(folder, source, serve(server, source, {200, answer}));
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.contains(QStringLiteral("schon auf dem Stand")), qPrintable(again.out));
    }

    // With nothing but 2023/24, the update creates 2024/25 with the shipped
    // clubs, pairings, dates and results; the cup winner and the relegated
    // count are not in any source.
    void createsSeason_data() { sources_data(); }
    // The folder starts with only 2023/24, so the run has to derive the new season's file rather
    // than fill one.
    void createsSeason()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, answer);
        QFETCH(int, redirects);
        HttpServer server;
        ImportFolder folder({QStringLiteral("Liga2023.24")});

        const CliOutput r = update(folder, source, serve(server, source, {200, answer}, redirects));
        QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
        // 18 clubs means 9 games per matchday; the message count comes from the clubs found in the
        // answer.
        QVERIFY(r.out.contains(QStringLiteral("Liga2024.25 wird neu angelegt: 18 Vereine")));
        Season expected = shippedSeason(kSeason);
        // The expected file is the shipped one with `relegatedCount` set to 2 and every 'P'
        // removed from team markers. The season is written through `SeasonFileWriter` so that only
        // these facts, not formatting, separate it from the shipped bytes.
        expected.relegatedCount = 2;
        // Teams are numbered from 1 to `teamCount()`, not from 0.
        for (int i = 1; i <= expected.teamCount(); ++i)
            expected.team(i).marker.remove(QLatin1Char('P'));
        QCOMPARE(bytesOf(folder.path(kSeason)), SeasonFileWriter::toBytes(expected));
    }

    // A promoted club that neither the register nor the name table knows
    // stops the update with the short name it would get; --add-clubs
    // appends it to the register and creates the season with it.
    void newClubJoinsOnlyWhenAsked()
    {
        HttpServer server;
        ImportFolder folder({QStringLiteral("Liga2023.24")});
        // After this, Holstein Kiel is unknown to the folder; the expected messages show the short
        // name it then gets is HOLST.
        folder.forgetClub("KSV");
        // A snapshot of all files, compared after the refused run to prove it wrote nothing.
        const auto before = folder.snapshot();
        const QString ligaDb = QStringLiteral("openligadb");
        const QString base = serve(server, ligaDb, {200, openLigaDbAnswer(kSeason)});

        const CliOutput refused = update(folder, ligaDb, base);
        // Exit 1 with the hint to use `--add-clubs`; the error lists each club it would add with
        // its short name.
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("unbekannter Verein „Holstein Kiel“")) &&
                     refused.err.contains(QStringLiteral(
                         "Mit --add-clubs kommen in das Vereinsregister: Holstein Kiel (HOLST)\n"
                         "Nichts geschrieben.")),
                 qPrintable(refused.err));
        QCOMPARE(folder.snapshot(), before);

        const CliOutput added = update(folder, ligaDb, base, {QStringLiteral("--add-clubs")});
        QVERIFY2(added.status == 0, qPrintable(added.out + added.err));
        QVERIFY2(added.out.contains(QStringLiteral(
                     "Neu im Vereinsregister alleteams.dat: Holstein Kiel (HOLST)\n")),
                 qPrintable(added.out));
        // The register keeps its old bytes and gains one quoted CSV line ending in CRLF.
        QCOMPARE(bytesOf(folder.path(DataFolder::registerFileName())),
                 before.value(DataFolder::registerFileName()) + "\"HOLST\",\"Holstein Kiel\"\r\n");
        Season expected = shippedSeason(kSeason);
        expected.relegatedCount = 2;
        for (int i = 1; i <= expected.teamCount(); ++i) {
            Team& team = expected.team(i);
            team.marker.remove(QLatin1Char('P'));
            // Besides the 'P' markers, the only change from the shipped season is the short name
            // HOLST in place of KSV.
            if (team.shortName == QLatin1String("KSV"))
                team.shortName = QStringLiteral("HOLST");
        }
        QCOMPARE(bytesOf(folder.path(kSeason)), SeasonFileWriter::toBytes(expected));
    }

    // New results always come in: a result the user typed stays while the
    // 27 new ones are written (exit 3, the difference listed by matchday and
    // game); --overwrite takes it from the source. A season whose dates came
    // from the other source keeps them: differing dates are only listed.
    void newResultsComeIn()
    {
        HttpServer server;
        ImportFolder folder({});
        const Season shipped = shippedSeason(kSeason);
        Season typed = shipped;
        // Blanking matchdays 32 to 34 at 9 games each leaves 3 × 9 = 27 results for the source to
        // add, the count the report names.
        for (int m = 32; m <= 34; ++m)
            for (int g = 1; g <= typed.gamesPerMatchday(); ++g)
                typed.setResult(typed.homeTeam(g, m), typed.awayTeam(g, m), QString());
        // A result the user typed in, which the source has otherwise.
        const int bayern = typed.homeTeam(1, 1);
        const int bremen = typed.awayTeam(1, 1);
        // "9:9" differs from the source's result for game 1 of matchday 1, which makes it the one
        // kept difference.
        typed.setResult(bayern, bremen, QStringLiteral("9:9"));
        QVERIFY(saveSeason(folder.data, typed));

        // The source dates matchdays 1 and 2 by other games.
        SourceSeason source = sourceOfSeason(shipped, sourceSpelling);
        // Moving every game of matchdays 1 and 2 by one day gives two date differences. Together
        // with the one result that makes the "3 Abweichungen"; no date is new, so the report says
        // 0 Spieltagsdaten.
        for (SourceGame& game : source.games)
            if (game.matchday <= 2)
                game.date = game.date.addDays(1);
        const QString ligaDb = QStringLiteral("openligadb");
        const QString base = serve(server, ligaDb, {200, writeOpenLigaDb(source)});

        CliOutput r = update(folder, ligaDb, base);
        // Exit 3 marks a run that wrote new results but kept a differing one.
        QCOMPARE(r.status, 3);
        QVERIFY2(r.out.contains(QStringLiteral("Liga2024.25: 27 Ergebnisse und 0 Spieltagsdaten neu, "
                                               "3 Abweichungen.")),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Spieltag 1: %1 – %2: in der Saisondatei 9:9, bei "
                                               "OpenLigaDB %3")
                                    .arg(typed.team(bayern).longName, typed.team(bremen).longName,
                                         shipped.result(bayern, bremen))),
                 qPrintable(r.out));
        // Only the part up to the source's date is checked, so the shifted date's exact wording
        // does not matter here.
        QVERIFY(r.out.contains(QStringLiteral("Spieltag 1: Datum in der Saisondatei %1, bei "
                                              "OpenLigaDB ")
                                   .arg(shipped.matchdayDate(1))));
        QVERIFY(r.out.contains(QStringLiteral("Abweichende Ergebnisse behalten: 1")));
        Season expected = shipped;
        expected.setResult(bayern, bremen, QStringLiteral("9:9"));
        // After the run the file holds the shipped season with the typed 9:9 and the shipped
        // dates: new results are added, differing ones and existing dates stay.
        QCOMPARE(bytesOf(folder.path(kSeason)), SeasonFileWriter::toBytes(expected));

        // With `--overwrite` the source wins for both the result and the matchday dates, and exit
        // 3 no longer applies.
        r = update(folder, ligaDb, base, {QStringLiteral("--overwrite")});
        QCOMPARE(r.status, 0);
        const auto taken = loadSeason(folder.data, kSeason);
        QCOMPARE(taken->result(bayern, bremen), shipped.result(bayern, bremen));
        // Matchday dates are kept as "dd.MM.yyyy" strings. The expected value converts, adds the
        // source's one-day shift, and converts back.
        QCOMPARE(taken->matchdayDate(1),
                 QDate::fromString(shipped.matchdayDate(1), QStringLiteral("dd.MM.yyyy"))
                     .addDays(1)
                     .toString(QStringLiteral("dd.MM.yyyy")));

        // Without --write only the report: exit 0.
        QCOMPARE(runCli({QStringLiteral("update"), QStringLiteral("--data"), folder.data.path(),
                         QStringLiteral("--season"), QStringLiteral("2024"),
                         QStringLiteral("--base-url"), base})
                     .status,
                 0);
    }

    // Without --season, the running season by today's date: on 13.12.2026
    // that is 2026/27, created from the answer for 2026 beside 2025/26.
    void runningSeasonIsCreated()
    {
        HttpServer server;
        ImportFolder folder({QStringLiteral("Liga2025.26")});
        // Fixes today's date for the program run while this object lives; on 13.12.2026 the
        // running season is the one that started in 2026.
        const FixedClock today(QDate(2026, 12, 13));
        // The answer is the season after 2025/26 with 14 matchdays played, which
        // `lastPlayedMatchday()` checks at the end.
        const SourceSeason next =
            nextSeasonSource(shippedSeason(QStringLiteral("Liga2025.26")), sourceSpelling, 14);
        // Registered by hand because `serve()` only knows the 2024 paths; the year in the path is
        // the running season's start year.
        server.serve("/case/getmatchdata/bl1/2026", {200, writeOpenLigaDb(next)});
        const CliOutput r = runCli({QStringLiteral("update"), QStringLiteral("--data"),
                                    folder.data.path(), QStringLiteral("--base-url"),
                                    server.base(QStringLiteral("/case")), QStringLiteral("--write")});
        QVERIFY2(r.status == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("Liga2026.27 wird neu angelegt: 18 Vereine")),
                 qPrintable(r.out));
        const auto created = loadSeason(folder.data, QStringLiteral("Liga2026.27"));
        QVERIFY(created);
        QCOMPARE(created->lastPlayedMatchday(), 14);
    }

    // Every failure says why, naming the host, and leaves every file as it was.
    void failuresWriteNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<HttpServer::Answer>("answer");
        QTest::addColumn<QString>("expected");

        // Each variant below edits this compact JSON by exact byte text. If the text were not
        // found, `replace` would change nothing and the row would fail for another reason.
        const QByteArray json = openLigaDbAnswer(kSeason);
        const QString ligaDb = QStringLiteral("openligadb");
        QByteArray otherLeague = json;
        otherLeague.replace("\"leagueShortcut\":\"bl1\"", "\"leagueShortcut\":\"bl2\"");
        QByteArray otherSeason = json;
        otherSeason.replace("\"leagueSeason\":2024", "\"leagueSeason\":2023");
        QByteArray unknownClub = json;
        unknownClub.replace("\"teamName\":\"Holstein Kiel\"", "\"teamName\":\"Real Madrid\"");
        // 11 × 1024 × 1024 = 11,534,336 spaces plus brackets, beyond the 10 MB limit the expected
        // messages name.
        const QByteArray huge = "[" + QByteArray(11 * 1024 * 1024, ' ') + "]";

        QTest::newRow("another league")
            << ligaDb << HttpServer::Answer{200, otherLeague}
            << QStringLiteral(":1: Antwort von OpenLigaDB: Spiel 1: gehört zur Liga „bl2“, gefragt war bl1");
        QTest::newRow("another season")
            << ligaDb << HttpServer::Answer{200, otherSeason}
            << QStringLiteral("Spiel 1: gehört zur Saison „2023“, gefragt war 2024");
        QTest::newRow("openfootball file of another season")
            << QStringLiteral("openfootball")
            << HttpServer::Answer{200, openFootballAnswer(QStringLiteral("2023-24"))}
            << QStringLiteral("die Datei gilt der Saison 2023/24, gefragt war 2024/25");
        QTest::newRow("truncated JSON")
            << ligaDb << HttpServer::Answer{200, json.left(json.size() / 2)}
            << QStringLiteral("kein vollständiges JSON");
        QTest::newRow("a web page instead of data")
            << QStringLiteral("openfootball")
            << HttpServer::Answer{200, "\n<!DOCTYPE html><html><body>Anmelden</body></html>"}
            << QStringLiteral("Antwort von openfootball: die Antwort ist eine HTML-Seite, keine "
                              "Spieldaten");
        QByteArray latin1 = openFootballAnswer(QStringLiteral("2024-25"));
        // Replaces the two UTF-8 bytes of "ü" with the single Latin-1 byte, so the file is no
        // longer valid UTF-8.
        latin1.replace("M\xc3\xbcnchen", "M\xfcnchen");
        QTest::newRow("not UTF-8")
            << QStringLiteral("openfootball") << HttpServer::Answer{200, latin1}
            << QStringLiteral("Antwort von openfootball: keine UTF-8-Textdatei");
        QTest::newRow("empty list") << ligaDb << HttpServer::Answer{200, "[]"}
                                    << QStringLiteral("keine Spiele der Saison 2024/25");
        QTest::newRow("unknown club")
            << ligaDb << HttpServer::Answer{200, unknownClub}
            << QStringLiteral("unbekannter Verein „Real Madrid“ (nicht in vereinsnamen.dat)");
        QTest::newRow("404") << ligaDb << HttpServer::Answer{404, "no"}
                             << QStringLiteral("127.0.0.1 antwortet 404: keine Daten für 2024");
        QTest::newRow("500") << ligaDb << HttpServer::Answer{500, json}
                             << QStringLiteral("127.0.0.1 antwortet 500: Fehler des Servers");
        // The redirect points at its own path, so following it never ends; the program stops once
        // it has followed more than 5 redirects.
        QTest::newRow("redirect loop")
            << ligaDb << HttpServer::Answer{302, {}, "/case" + kOpenLigaDbPath}
            << QStringLiteral("127.0.0.1 leitet zu oft weiter (mehr als 5 Weiterleitungen)");
        QTest::newRow("oversized, announced")
            << ligaDb << HttpServer::Answer{200, huge}
            << QStringLiteral("127.0.0.1 schickt mehr als 10 MB");
        // Same body as the row above; the fourth field false makes it the unannounced case named
        // in the row, so the limit must also hold while bytes arrive.
        QTest::newRow("oversized, not announced")
            << ligaDb << HttpServer::Answer{200, huge, {}, false}
            << QStringLiteral("127.0.0.1 schickt mehr als 10 MB");
    }
    void failuresWriteNothing()
    {
        QFETCH(QString, source);
        QFETCH(HttpServer::Answer, answer);
        QFETCH(QString, expected);
        HttpServer server;
        ImportFolder folder({});
        QVERIFY(saveSeason(folder.data, blanked(shippedSeason(kSeason))));
        // Taken after the blanked season is saved, so the comparison covers that file and
        // everything `ImportFolder` created.
        const auto before = folder.snapshot();

        // No redirects here; `redirect loop` builds its own cycle through the answer itself.
        const CliOutput r = update(folder, source, serve(server, source, answer));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(expected), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("Nichts geschrieben.")));
        QCOMPARE(folder.snapshot(), before);
    }

    // A redirect chain one hop too long fails like a loop.
    void sixRedirectsAreTooMany()
    {
        HttpServer server;
        ImportFolder folder({});
        // Six hops: /hop1 through /hop6 and then /case, one more than the accepted five.
        const QString base = serve(server, QStringLiteral("openligadb"),
                                   {200, openLigaDbAnswer(kSeason)}, 6);
        const CliOutput r = update(folder, QStringLiteral("openligadb"), base);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("leitet zu oft weiter")), qPrintable(r.err));
        // The folder starts empty, so any file appearing here would mean a partial write.
        QVERIFY(!QFile::exists(folder.path(kSeason)));
    }

    // A server that stops sending ends the transfer after the idle time, one
    // that takes too long in all after the overall time; a cancel in the
    // middle ends it at once. Either way no byte is kept.
    void stalledTransfer_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("idle");
        QTest::addColumn<int>("overall");
        QTest::addColumn<QString>("expected");
        // Idle 300 ms against an overall 60 s, so only the idle timer can end this row; the next
        // row reverses the roles with an overall time of 2000 ms.
        QTest::newRow("server stops sending")
            << false << 300 << 60000 << QStringLiteral("Keine Antwort von 127.0.0.1 (Zeitüberschreitung)");
        QTest::newRow("too long in all")
            << false << 60000 << 2000
            << QStringLiteral("127.0.0.1 braucht zu lange (mehr als 2 Sekunden); die Übertragung "
                              "ist beendet");
        QTest::newRow("Abbrechen") << true << 60000 << 60000
                                   << QStringLiteral("Übertragung von 127.0.0.1 abgebrochen");
    }
    void stalledTransfer()
    {
        QFETCH(bool, cancel);
        QFETCH(int, idle);
        QFETCH(int, overall);
        QFETCH(QString, expected);
        HttpServer server;
        // The fifth field 1000 has the server send the first 1000 bytes of the answer and then
        // stall, which the progress check relies on.
        const QString base = serve(server, QStringLiteral("openligadb"),
                                   {200, openLigaDbAnswer(kSeason), {}, true, 1000});
        Download download({.idleTimeoutMs = idle, .overallTimeoutMs = overall});
        QSignalSpy finished(&download, &Download::finished);
        QSignalSpy progress(&download, &Download::progress);
        download.start(QUrl(base + QString::fromLatin1(kOpenLigaDbPath)));
        // Waits for the 1000 stalled bytes to be reported before any cancel, so the cancel row
        // always cancels mid-transfer.
        QVERIFY(progress.wait(5000));
        QCOMPARE(progress.last().at(0).toLongLong(), 1000);
        if (cancel)
            download.cancel();
        // `finished` may already have fired during the progress wait, so the count is checked
        // before waiting. The 300 ms and 2000 ms timeouts both fall within the 5 s wait.
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!download.ok());
        QCOMPARE(download.error(), expected);
        // 1000 bytes did arrive, yet a failed download keeps none of them.
        QVERIFY(download.bytes().isEmpty());
    }

    // The command-line tool lets torvio-fetch (from ../lib/torvio) do the
    // transfer: a SIGTERM in the middle cancels it with the reason and
    // without a byte on standard output.
    void fetchProgramCancels()
    {
        HttpServer server;
        const QString base = serve(server, QStringLiteral("openligadb"),
                                   {200, openLigaDbAnswer(kSeason), {}, true, 1000});
        QProcess fetch;
        fetch.start(cli::libProgram(QStringLiteral("torvio-fetch")),
                    {base + QString::fromLatin1(kOpenLigaDbPath)});
        QVERIFY(fetch.waitForStarted());
        // Polls until the server has sent its stalled part, so the terminate below hits a transfer
        // in progress.
        QTRY_VERIFY_WITH_TIMEOUT(server.stalledBytesSent() > 0, 10000);
        QSignalSpy finished(&fetch, &QProcess::finished);
        // On Unix this sends SIGTERM. Exit status NormalExit with code 1 shows the program handled
        // the signal itself instead of being killed.
        fetch.terminate();
        QVERIFY(finished.wait(10000));
        QCOMPARE(fetch.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fetch.exitCode(), 1);
        QVERIFY(fetch.readAllStandardOutput().isEmpty());
        QCOMPARE(QString::fromUtf8(fetch.readAllStandardError()),
                 QStringLiteral("Übertragung von 127.0.0.1 abgebrochen\n"));
    }

    // The reading side holds its own limit: a program that prints more is
    // stopped and nothing of its output kept; a missing one is named.
    void libProgramLimits()
    {
        const QString file = QStringLiteral(TORVIO_FIXTURES "/openfootball/2024-25/1-bundesliga.txt");
        // A local file URL, so the limit checks run without a server.
        const QStringList arguments{QUrl::fromLocalFile(file).toString()};
        const auto env = QProcessEnvironment::systemEnvironment();
        // The last argument is the output limit in bytes. Exactly the file's size is accepted; one
        // byte less gives `TooMuch` and no output at all.
        const auto whole = cli::runLibProgram(QStringLiteral("torvio-fetch"), arguments, env,
                                              QFileInfo(file).size());
        QCOMPARE(whole.outcome, cli::LibProgramRun::Finished);
        QCOMPARE(whole.exitCode, 0);
        QCOMPARE(whole.out, bytesOf(file));
        const auto cut = cli::runLibProgram(QStringLiteral("torvio-fetch"), arguments, env,
                                            QFileInfo(file).size() - 1);
        QCOMPARE(cut.outcome, cli::LibProgramRun::TooMuch);
        QVERIFY(cut.out.isEmpty());
        // The missing program is looked up under `lib/torvio`, and its full path is returned for
        // the message.
        const auto missing = cli::runLibProgram(QStringLiteral("torvio-nichtda"), {});
        QCOMPARE(missing.outcome, cli::LibProgramRun::Missing);
        QVERIFY(missing.program.endsWith(QStringLiteral("/lib/torvio/torvio-nichtda")));
    }

    // A call without what the command needs is a wrong call.
    void wrongCalls_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("season not a year")
            << QStringList{QStringLiteral("--season"), QStringLiteral("zwei")}
            << QStringLiteral("„zwei“ ist kein Startjahr");
        QTest::newRow("base not an address")
            << QStringList{QStringLiteral("--season"), QStringLiteral("2024"),
                           QStringLiteral("--base-url"), QStringLiteral("::")}
            << QStringLiteral("--base-url: „::“ ist keine Adresse");
    }
    void wrongCalls()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        ImportFolder folder({});
        const CliOutput r = runCli(
            QStringList{QStringLiteral("update"), QStringLiteral("--data"), folder.data.path()} +
            arguments);
        // Exit 2 for a wrong call, apart from 1 for failed updates and 3 for kept differences.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(expected), qPrintable(r.err));
    }
};

// A non-GUI main whose event loop lets `QSignalSpy::wait` and `QTRY_VERIFY_WITH_TIMEOUT` process
// network and process events.
QTEST_GUILESS_MAIN(TestNetUpdate)
#include "tst_netupdate.moc"
