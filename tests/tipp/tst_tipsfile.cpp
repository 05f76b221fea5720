/*
 * Tests the tips file of a tipping round. Writing a round gives a fixed text layout that reads
 * back to an equal round, and reading also accepts looser hand-written text. Each damaged input is
 * reported with file, line and message; player edits keep the other players' tips; player names
 * are checked; and a round is loaded and saved through the data folder with backups. sampleRound
 * builds the same round on every call, so a test can compare against a fresh copy.
 */
#include "season/Backups.h"
#include "season/DataFolder.h"
#include "tipp/TipsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {

// This name is passed to readTips and must come back in every error; storedInTheDataFolder also
// expects the saved file under it.
const QString kFile = QStringLiteral("Tipps2024.25");

// Three players, both halves of the season, a game only one of them tipped.
TipRound sampleRound()
{
    TipRound round;
    // The rule is set so the written file carries a Wertung line; a file without one reads as
    // ThreeTwoOne, as readsWhatAPersonWrites shows.
    round.rule = TipRule::FourThreeTwo;
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Jürgen Groß"), QStringLiteral("Clara")})
        round.addPlayer(name);
    // The fourth argument is the player index, 0 for Anna. B04 - BMG gets tips from players 0 and
    // 1, FCA - SVW only from player 2, and matchday 18 only from player 0.
    round.setTip(1, QStringLiteral("B04"), QStringLiteral("BMG"), 0, QStringLiteral("2:1"));
    round.setTip(1, QStringLiteral("B04"), QStringLiteral("BMG"), 1, QStringLiteral("10:0"));
    round.setTip(1, QStringLiteral("FCA"), QStringLiteral("SVW"), 2, QStringLiteral("1:1"));
    round.setTip(18, QStringLiteral("BMG"), QStringLiteral("B04"), 0, QStringLiteral("0:3"));
    return round;
}

} // namespace

class TestTipsFile : public QObject
{
    Q_OBJECT
private slots:
    // The file a person reads, and the round it reads back to.
    void writesAReadableFileThatReadsBack()
    {
        const QByteArray bytes = tipsBytes(sampleRound(), QStringLiteral("2024.25"));
        // The split is at CRLF, so every line, the last one included, must end in it; the final
        // empty entry comes from the closing CRLF. Columns are padded so the bars line up, with
        // '-' for a missing tip.
        QCOMPARE(QString::fromUtf8(bytes).split(QStringLiteral("\r\n")),
                 (QStringList{
                     QStringLiteral("Tipprunde 2024.25"),
                     QStringLiteral("# Je Spiel: Heim - Gast | ein Tipp je Spieler in dieser Reihenfolge, - für keinen Tipp"),
                     QStringLiteral("Wertung: 4-3-2"),
                     QStringLiteral("Spieler: Anna | Jürgen Groß | Clara"),
                     QString(),
                     QStringLiteral("Spieltag 1"),
                     QStringLiteral("B04 - BMG     | 2:1   | 10:0  | -"),
                     QStringLiteral("FCA - SVW     | -     | -     | 1:1"),
                     QString(),
                     QStringLiteral("Spieltag 18"),
                     QStringLiteral("BMG - B04     | 0:3   | -     | -"),
                     QString(),
                 }));
        const ReadResult<TipRound> back = readTips(bytes, kFile);
        QVERIFY2(back.ok(), qPrintable(back.error().toString()));
        // Comparing whole rounds covers the rule, the players, the order of games and every tip.
        QVERIFY(*back == sampleRound());
    }

    // Tips as a person may write them: another order of matchdays, more
    // blanks, comments, LF line ends, a byte-order mark, no rule line.
    void readsWhatAPersonWrites()
    {
        const QByteArray text = "\xEF\xBB\xBFTipprunde\n# meine Runde\nSpieler:  Anna|Bernd \n\n"
                                "Spieltag 3\n  FCB  -  BVB |3:3| -\nSpieltag  1\nSCF - M05 | - | 0:1\n";
        // Spaces around names, clubs and tips are trimmed, as the expected values below show.
        const ReadResult<TipRound> round = readTips(text, kFile);
        QVERIFY2(round.ok(), qPrintable(round.error().toString()));
        // With no Wertung line, the rule is ThreeTwoOne.
        QCOMPARE(round->rule, TipRule::ThreeTwoOne);
        QCOMPARE(round->players(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bernd")}));
        QCOMPARE(round->games().size(), std::size_t(2));
        // Matchday 3 comes first in the text, but games come back with matchday 1 first.
        QCOMPARE(round->games().front().matchday, 1); // ordered by matchday
        QCOMPARE(round->tip(3, QStringLiteral("FCB"), QStringLiteral("BVB"), 0), QStringLiteral("3:3"));
        QCOMPARE(round->tip(1, QStringLiteral("SCF"), QStringLiteral("M05"), 1), QStringLiteral("0:1"));
    }

    // Each damage is named by file and line.
    void namesTheDamagedLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        const QByteArray head = "Tipprunde\nSpieler: A | B\n\nSpieltag 1\n";
        QTest::newRow("no header") << QByteArray("Spieler: A\n") << 1 << "„Tipprunde“ am Anfang der Datei erwartet";
        QTest::newRow("empty file") << QByteArray() << 0 << "„Tipprunde“ am Anfang der Datei erwartet";
        QTest::newRow("unknown rule") << QByteArray("Tipprunde\nWertung: 5-3-1\n") << 2
                                      << "Wertung „5-3-1“ unbekannt: 3-2-1 oder 4-3-2 erwartet";
        // Player names are compared without regard to case.
        QTest::newRow("one player twice") << QByteArray("Tipprunde\nSpieler: Anna | anna\n") << 2
                                          << "Spieler „anna“: Den Spieler „Anna“ gibt es schon.";
        QTest::newRow("players twice") << QByteArray("Tipprunde\nSpieler: A\nSpieler: B\n") << 3
                                       << "„Spieler:“ steht schon in Zeile 2";
        QTest::newRow("players after a matchday") << head + "Spieler: C\n" << 5
                                                  << "„Spieler:“ gehört vor den ersten Spieltag";
        QTest::newRow("matchday beyond any season") << QByteArray("Tipprunde\nSpieltag 43\n") << 2
                                                    << "Spieltag von 1 bis 42 erwartet, nicht „43“";
        QTest::newRow("game before a matchday") << QByteArray("Tipprunde\nSpieler: A\nFCB - BVB | 1:0\n") << 3
                                                << "das Spiel FCB - BVB steht vor dem ersten „Spieltag“";
        QTest::newRow("too few tips") << head + "FCB - BVB | 2:1\n" << 5
                                      << "2 Tipps erwartet (einer je Spieler), 1 gefunden";
        // The message names player A, so the reader learns which column is wrong.
        QTest::newRow("unreadable tip") << head + "FCB - BVB | 2-1 | -\n" << 5
                                        << "Tipp „2-1“ von A nicht lesbar: ein Ergebnis wie „2:1“ oder „-“ erwartet";
        QTest::newRow("a game twice") << head + "FCB - BVB | 2:1 | -\nFCB - BVB | - | 1:1\n" << 6
                                      << "das Spiel FCB - BVB des 1. Spieltags steht schon in Zeile 5";
        QTest::newRow("no clubs") << head + "FCB | 2:1 | -\n" << 5
                                  << "ein Spiel wie „FCB - BVB | 2:1 | …“ erwartet, nicht „FCB | 2:1 | -“";
        // "Spieler: J" is 10 characters, so the offending byte is in column 11, counted from 1.
        QTest::newRow("not UTF-8") << QByteArray("Tipprunde\nSpieler: J\xfcrgen\n") << 2
                                   << "keine UTF-8-Textdatei: Spalte 11 hält das Byte 0xFC, das in UTF-8 kein Zeichen ist";
    }
    void namesTheDamagedLine()
    {
        QFETCH(QByteArray, text);
        const ReadResult<TipRound> round = readTips(text, kFile);
        QVERIFY(!round.ok());
        // The file name comes back exactly as it was passed to readTips.
        QCOMPARE(round.error().file, kFile);
        QTEST(round.error().line, "line");
        QTEST(round.error().message, "message");
    }

    // Renaming and removing a player keep the tips of the others; a game
    // that only the removed player tipped goes.
    void playersChangeAndTheOthersKeepTheirTips()
    {
        TipRound round = sampleRound();
        // The new name is trimmed, and index 1 keeps its tips.
        round.renamePlayer(1, QStringLiteral("  Jürgen  "));
        QCOMPARE(round.players().at(1), QStringLiteral("Jürgen"));
        QCOMPARE(round.tip(1, QStringLiteral("B04"), QStringLiteral("BMG"), 1), QStringLiteral("10:0"));
        // After index 0 is removed, Jürgen moves to index 0 and Clara to 1, and their tips move
        // with them.
        round.removePlayer(0);
        QCOMPARE(round.players(), (QStringList{QStringLiteral("Jürgen"), QStringLiteral("Clara")}));
        QCOMPARE(round.tip(1, QStringLiteral("B04"), QStringLiteral("BMG"), 0), QStringLiteral("10:0"));
        QCOMPARE(round.tip(1, QStringLiteral("FCA"), QStringLiteral("SVW"), 1), QStringLiteral("1:1"));
        // Matchday 18's game held only Anna's tip, so the game is gone.
        QVERIFY(!round.game(18, QStringLiteral("BMG"), QStringLiteral("B04")));
        round.addPlayer(QStringLiteral("Dora"));
        // A new player has no tip in the existing games.
        QCOMPARE(round.tip(1, QStringLiteral("B04"), QStringLiteral("BMG"), 2), QString());
        // The edited round still writes and reads back to an equal round.
        QVERIFY(*readTips(tipsBytes(round, QStringLiteral("2024.25")), kFile) == round);
    }

    void playerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        // Surrounding spaces are allowed; an empty problem means the name is fine.
        QTest::newRow("fine") << " Dora Fuß " << "";
        QTest::newRow("taken in another case") << "ANNA" << "Den Spieler „Anna“ gibt es schon.";
        QTest::newRow("empty") << "   " << "Der Name ist leer.";
        QTest::newRow("bar") << "A|B" << "Ein Name darf kein „|“ enthalten.";
        QTest::newRow("tab") << "A\tB" << "Ein Name darf keine Steuerzeichen enthalten.";
        // 31 characters is one past the limit of 30.
        QTest::newRow("too long") << QString(31, QLatin1Char('x')) << "Ein Name hat höchstens 30 Zeichen.";
    }
    void playerNames()
    {
        QFETCH(QString, name);
        // The name is checked against sampleRound, whose Anna makes ANNA taken.
        QTEST(playerNameProblem(sampleRound(), name), "problem");
    }

    // In the data folder: no file is no round; every write reads back and
    // keeps the version it replaced, as every write of the data folder does.
    void storedInTheDataFolder()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        // A missing file is not an error: it reads as an empty round.
        const ReadResult<TipRound> none = loadTipRound(folder, QStringLiteral("2024.25"));
        QVERIFY(none.ok());
        QVERIFY(none->isEmpty());

        TipRound round;
        round.addPlayer(QStringLiteral("Anna"));
        QVERIFY(saveTipRound(folder, QStringLiteral("2024.25"), round).ok());
        QVERIFY(*loadTipRound(folder, QStringLiteral("2024.25")) == round);
        round = sampleRound();
        QVERIFY(saveTipRound(folder, QStringLiteral("2024.25"), round).ok());
        QVERIFY(*loadTipRound(folder, QStringLiteral("2024.25")) == round);
        // The round is stored directly in the data folder, in a file named kFile.
        QVERIFY(QFile::exists(dir.filePath(kFile)));
        const QList<Backup> kept = backups(folder, kFile);
        QCOMPARE(kept.size(), 2); // the version before, and the mark of the new file
        // Restoring the first backup brings back the one-player round saved first.
        QVERIFY(restoreBackup(folder, kept.front()).ok());
        QCOMPARE(loadTipRound(folder, QStringLiteral("2024.25"))->players(), QStringList{QStringLiteral("Anna")});
    }
};

QTEST_GUILESS_MAIN(TestTipsFile)
#include "tst_tipsfile.moc"
