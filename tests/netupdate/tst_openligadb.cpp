// The reader of OpenLigaDB's answers: the round trip over the shipped
// seasons, which result is the final score, and what makes an answer void.
#include "common/SeasonSource.h"
#include "common/Seasons.h"
#include "common/SourceSpelling.h"
#include "import/OpenLigaDb.h"

#include <QTest>

using namespace torvio;

// Needed so `JsonKeys` can be a column in `addColumn` and `QFETCH`.
Q_DECLARE_METATYPE(torvio::JsonKeys)

class TestOpenLigaDb : public QObject
{
    Q_OBJECT
private slots:
    // season → answer → the same games, in both spellings of the keys.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("seasonFile");
        QTest::addColumn<JsonKeys>("keys");
        // 2009 to 2025 is 17 seasons, each read back in both key spellings: 34 rows.
        for (int year = 2009; year <= 2025; ++year) {
            const QString name = seasonFileNameForStartYear(year);
            QTest::newRow(qPrintable(name)) << name << JsonKeys::CamelCase;
            QTest::newRow(qPrintable(name + QStringLiteral(" old keys")))
                << name << JsonKeys::Capitalised;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, seasonFile);
        QFETCH(JsonKeys, keys);
        const Season season = shippedSeason(seasonFile);
        SourceSeason source = sourceOfSeason(season, sourceSpelling);
        // Set to the name passed to `readOpenLigaDb` below, so the whole `SourceSeason` value,
        // name included, can compare equal.
        source.fileName = QStringLiteral("answer");
        // The start year lets the reader check each kick-off against the season; the shipped games
        // all lie inside it.
        const auto back = readOpenLigaDb(writeOpenLigaDb(source, keys), season.startYear(),
                                         QStringLiteral("answer"));
        QVERIFY2(back, qPrintable(back.error().toString()));
        QCOMPARE(*back, source);
    }

    // One match with the given results; what the reader makes of it.
    void oneMatch_data()
    {
        QTest::addColumn<QByteArray>("match");
        QTest::addColumn<QString>("expected"); // "3:1", "-" for a fixture, or part of the error

        // Shared part of each match: matchday 3 from `groupOrderID`, kick-off 14.09.2024, clubs A
        // and B. The success path in `oneMatch` checks these values.
        const QByteArray head = R"("group":{"groupOrderID":3},"matchDateTime":"2024-09-14T15:30:00",)"
                                R"("team1":{"teamName":"A"},"team2":{"teamName":"B"},)";
        const auto match = [&](const QByteArray& rest) { return "{" + head + rest + "}"; };
        // Two results are listed; the one with `resultTypeID` 2 is taken whether it comes before
        // or after the half-time result.
        QTest::newRow("type 2 is final, half-time first")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultTypeID":1,"pointsTeam1":1,)"
                     R"("pointsTeam2":0},{"resultTypeID":2,"pointsTeam1":3,"pointsTeam2":1}])")
            << QStringLiteral("3:1");
        QTest::newRow("type 2 is final, listed first")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultTypeID":2,"pointsTeam1":0,)"
                     R"("pointsTeam2":2},{"resultTypeID":1,"pointsTeam1":0,"pointsTeam2":1}])")
            << QStringLiteral("0:2");
        QTest::newRow("named Endergebnis")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultName":"Endergebnis",)"
                     R"("pointsTeam1":2,"pointsTeam2":2},{"resultName":"Halbzeit","pointsTeam1":1,)"
                     R"("pointsTeam2":1}])")
            << QStringLiteral("2:2");
        QTest::newRow("kind After90Minutes")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultTypeKind":"HalfTime",)"
                     R"("pointsTeam1":0,"pointsTeam2":0},{"resultTypeKind":"After90Minutes",)"
                     R"("pointsTeam1":4,"pointsTeam2":0}])")
            << QStringLiteral("4:0");
        // With no type, name or kind, the result with the highest `resultOrderID` wins: order 2
        // gives 5:1 although it is listed first.
        QTest::newRow("highest order otherwise")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultOrderID":2,"pointsTeam1":5,)"
                     R"("pointsTeam2":1},{"resultOrderID":1,"pointsTeam1":2,"pointsTeam2":1}])")
            << QStringLiteral("5:1");
        // A score present on an unfinished match is ignored; the game stays a fixture.
        QTest::newRow("not finished: a fixture")
            << match(R"("matchIsFinished":false,"matchResults":[{"resultTypeID":2,"pointsTeam1":1,)"
                     R"("pointsTeam2":0}])")
            << QStringLiteral("-");
        QTest::newRow("finished without a score: a fixture")
            << match(R"("matchIsFinished":true,"matchResults":[])") << QStringLiteral("-");
        // This row also checks the "Spiel 1:" prefix, the game's position in the list; the other
        // error rows check only the text after it.
        QTest::newRow("goals negative")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultTypeID":2,"pointsTeam1":-1,)"
                     R"("pointsTeam2":0}])")
            << QStringLiteral("Spiel 1: Endergebnis nicht lesbar");
        QTest::newRow("goals a fraction")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultTypeID":2,"pointsTeam1":1.5,)"
                     R"("pointsTeam2":0}])")
            << QStringLiteral("Endergebnis nicht lesbar");
        QTest::newRow("goals a text")
            << match(R"("matchIsFinished":true,"matchResults":[{"resultTypeID":2,"pointsTeam1":"1",)"
                     R"("pointsTeam2":0}])")
            << QStringLiteral("Endergebnis nicht lesbar");
        QTest::newRow("finished missing")
            << match(R"("matchResults":[])") << QStringLiteral("matchIsFinished fehlt");
        QTest::newRow("no matchday")
            << QByteArray(R"({"matchDateTime":"2024-09-14T15:30:00","team1":{"teamName":"A"},)"
                          R"("team2":{"teamName":"B"},"matchIsFinished":false})")
            << QStringLiteral("kein Spieltag");
        // 14.07.2025 is after the end of the 2024/25 season the reader was given, so the match is
        // rejected.
        QTest::newRow("kick-off outside the season")
            << QByteArray(R"({"group":{"groupOrderID":3},"matchDateTime":"2025-07-14T15:30:00",)"
                          R"("team1":{"teamName":"A"},"team2":{"teamName":"B"},"matchIsFinished":false})")
            << QStringLiteral("Anstoß 14.07.2025 liegt nicht in der Saison 2024/25");
        QTest::newRow("kick-off garbled")
            << QByteArray(R"({"group":{"groupOrderID":3},"matchDateTime":"14.09.2024",)"
                          R"("team1":{"teamName":"A"},"team2":{"teamName":"B"},"matchIsFinished":false})")
            << QStringLiteral("Anstoß „14.09.2024“ nicht lesbar");
        // A name of only a space counts as no name.
        QTest::newRow("club without a name")
            << QByteArray(R"({"group":{"groupOrderID":3},"matchDateTime":"2024-09-14T15:30:00",)"
                          R"("team1":{"teamName":" "},"team2":{"teamName":"B"},"matchIsFinished":false})")
            << QStringLiteral("ein Verein ohne lesbaren Namen");
        QTest::newRow("not an object") << QByteArray("42") << QStringLiteral("kein JSON-Objekt");
    }
    void oneMatch()
    {
        QFETCH(QByteArray, match);
        QFETCH(QString, expected);
        // Each match is wrapped as the only element of a list for season 2024.
        const auto season = readOpenLigaDb("[" + match + "]", 2024, QStringLiteral("a"));
        // The expected text picks the case: a leading digit means a score, "-" a fixture, anything
        // else part of the error message.
        if (!expected.front().isDigit() && expected != QLatin1String("-")) {
            QVERIFY(!season);
            QVERIFY2(season.error().toString().contains(expected),
                     qPrintable(season.error().toString()));
            return;
        }
        QVERIFY2(season, qPrintable(season.error().toString()));
        QCOMPARE(season->games.size(), 1);
        const SourceGame& game = season->games.front();
        QCOMPARE(game.matchday, 3);
        QCOMPARE(game.date, QDate(2024, 9, 14));
        // An unplayed game is written as "-", so fixture rows compare by the same text as score
        // rows.
        QCOMPARE(game.played ? QStringLiteral("%1:%2").arg(game.homeGoals).arg(game.awayGoals)
                             : QStringLiteral("-"),
                 expected);
    }

    // What is not a list of matches is no answer.
    void wholeAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an object") << QByteArray("{}") << QStringLiteral("keine Liste von Spielen");
        QTest::newRow("cut") << QByteArray("[{\"group\":") << QStringLiteral("kein vollständiges JSON");
        QTest::newRow("empty") << QByteArray("[]") << QStringLiteral("keine Spiele der Saison 2024/25");
        // `kMaxAnswerGames` copies of "1," plus a final "1" make one element more than the cap,
        // which the message names as 2000.
        QTest::newRow("too many matches")
            << "[" + QByteArray("1,").repeated(kMaxAnswerGames) + "1]"
            << QStringLiteral("mehr als 2000 Spiele");
        // Spaces alone are not valid JSON. Getting the size message rather than the JSON message
        // shows that size is checked first.
        QTest::newRow("too large") << QByteArray(kMaxAnswerBytes + 1, ' ')
                                   << QStringLiteral("größer als 10 MB");
    }
    void wholeAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        const auto season = readOpenLigaDb(answer, 2024, QStringLiteral("a"));
        QVERIFY(!season);
        // Matches against `message` alone, not `toString()`, so the text must be in the message
        // itself.
        QVERIFY2(season.error().message.contains(expected), qPrintable(season.error().toString()));
    }
};

// A non-GUI test main; nothing here needs an event loop beyond the reader calls.
QTEST_GUILESS_MAIN(TestOpenLigaDb)
#include "tst_openligadb.moc"
