/*
 * Tests the carry-over file, which lists the clubs a finished season hands on to the next.
 * writeCarryOverIfComplete writes it only when no game of the season is left open.
 * writeMissingCarryOver leaves a file that is already there alone. proposeCarriedOverClubs builds
 * the offer for a new season from that file or from the previous season file, and writes the
 * carry-over file when it has to. decidedSeason gives a season with all games decided and open()
 * reopens single games; every test works in a temporary data folder and compares the bytes written
 * there.
 */
#include "season/CarryOver.h"
#include "season/DataFolder.h"
#include "season/SeasonStore.h"
#include "standings/CarryOverUpdate.h"

#include "common/Seasons.h"
#include "common/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

// When the carry-over file is written and what a new season is offered from
// it, on a 4-club season whose final order is plain by hand: the stronger
// club wins every game 1:0, and the strength order is T3, T1, T4, T2.

namespace {

Season decidedSeason()
{
    // The rows below use matchdays up to 6, and a first-half slot opened on matchday 2 also opens
    // matchday 5, its mirror.
    Season s = roundRobin(4, QStringLiteral("Liga2000.01"), 3);
    s.relegatedCount = 1;
    // Index 0 is unused, so clubs index by their number: T1 is 3, T2 is 1, T3 is 4 and T4 is 2.
    const int strength[] = {0, 3, 1, 4, 2}; // by club: higher is stronger
    for (int m = 1; m <= s.matchdayCount(); ++m) {
        for (int g = 1; g <= s.gamesPerMatchday(); ++g) {
            const int h = s.homeTeam(g, m), a = s.awayTeam(g, m);
            s.setResult(h, a,
                        strength[h] > strength[a] ? QStringLiteral("1:0") : QStringLiteral("0:1"));
        }
    }
    return s;
}

// With relegatedCount 1, three of the four clubs carry over: T2, the weakest, drops out, so the
// count line reads 3 and the clubs follow in final order T3, T1, T4.
const QByteArray kFinalOrder = " 3 \r\nTeam 3,T3\r\nTeam 1,T1\r\nTeam 4,T4\r\n";

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A missing file yields empty bytes, so "no file written" compares equal to an empty
    // QByteArray.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes the result of game g on matchday m away, or (slot true) its pairing.
void open(Season& s, int m, int g, bool slot = false)
{
    // A pairing is only cleared on a first-half matchday, by setting the value at 2 * g on
    // matchday m to 0; otherwise, and whenever slot is false, only the result of that game is
    // cleared.
    if (slot && m <= s.firstHalfMatchdays())
        s.setPairing(2 * g, m, 0);
    else
        s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
}

} // namespace

class TestCarryOverUpdate : public QObject
{
    Q_OBJECT
private slots:
    void writtenOnlyForACompleteSeason_data()
    {
        QTest::addColumn<QList<int>>("openGames"); // matchday, game, unpaired (0/1) …
        QTest::addColumn<QList<int>>("openMatchdays");
        QTest::newRow("complete") << QList<int>{} << QList<int>{};
        // Clearing game 2 of matchday 5 leaves matchday 5 as the only open one.
        QTest::newRow("one result missing") << QList<int>{5, 2, 0} << QList<int>{5};
        // Clearing a first-half slot on matchday 2 also opens its mirrored matchday 5.
        QTest::newRow("an unpaired slot and its mirror") << QList<int>{2, 1, 1} << QList<int>{2, 5};
        QTest::newRow("first and last matchday")
            << QList<int>{6, 1, 0, 1, 2, 0, 1, 1, 0} << QList<int>{1, 6};
    }
    void writtenOnlyForACompleteSeason()
    {
        QFETCH(QList<int>, openGames);
        QFETCH(QList<int>, openMatchdays);
        Season s = decidedSeason();
        // The loop steps over triples; the i + 2 < size test drops a trailing, incomplete triple.
        for (int i = 0; i + 2 < openGames.size(); i += 3)
            open(s, openGames[i], openGames[i + 1], openGames[i + 2] == 1);
        QCOMPARE(matchdaysWithOpenGames(s), openMatchdays);
        QCOMPARE(isSeasonComplete(s), openMatchdays.isEmpty());
        QTemporaryDir dir;
        // The call reports success even for an incomplete season; in that case it simply writes no
        // file.
        QVERIFY(writeCarryOverIfComplete(DataFolder(dir.path()), s));
        const QString file = dir.filePath(QStringLiteral("Bestteams2000.01"));
        QCOMPARE(bytesOf(file), openMatchdays.isEmpty() ? kFinalOrder : QByteArray());
    }

    // Shown again, a season keeps the file it has; a result applied writes it anew.
    void aMissingFileOnly()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        // The existing file is given an upper-case name and contents that differ from the season's
        // real final order.
        const QString file = dir.filePath(QStringLiteral("BESTTEAMS2000.01"));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write(" 1 \r\nAnders,AND\r\n");
        kept.close();
        // The existing file is found despite the other letter case, and is kept even though its
        // contents disagree with the season.
        QVERIFY(writeMissingCarryOver(folder, decidedSeason()));
        QCOMPARE(bytesOf(file), QByteArray(" 1 \r\nAnders,AND\r\n"));
        QVERIFY(writeCarryOverIfComplete(folder, decidedSeason()));
        QCOMPARE(bytesOf(file), kFinalOrder);
        // A single file in the folder shows that the upper-case file was overwritten, not joined
        // by a second one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // What "Neue Saison" for 2001 is offered, from what the data folder holds.
    void proposal_data()
    {
        QTest::addColumn<QString>("folder"); // what lies there for 2000/01
        QTest::addColumn<QStringList>("clubs");
        QTest::addColumn<QList<int>>("openMatchdays");
        QTest::addColumn<QByteArray>("fileAfter");
        const QStringList order{"T3", "T1", "T4"};
        // A carry-over file wins over the complete season file saved beside it: the clubs come
        // from it, AND, and it stays as written.
        QTest::newRow("its carry-over file") << "carry-over file" << QStringList{"AND"}
                                             << QList<int>{} << QByteArray(" 1 \r\nAnders,AND\r\n");
        // From a complete season file the final order is computed, offered and written out as the
        // carry-over file.
        QTest::newRow("a complete season file")
            << "complete" << order << QList<int>{} << kFinalOrder;
        // An incomplete season offers no clubs, reports its open matchday and writes nothing.
        QTest::newRow("an incomplete season file")
            << "incomplete" << QStringList{} << QList<int>{4} << QByteArray();
        QTest::newRow("no season before") << "" << QStringList{} << QList<int>{} << QByteArray();
        // When the write fails the clubs are still offered, and writeFailure names the file that
        // could not be written.
        QTest::newRow("a complete season file, write fails")
            << "write fails" << order << QList<int>{} << QByteArray();
    }
    void proposal()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, clubs);
        QFETCH(QList<int>, openMatchdays);
        QFETCH(QByteArray, fileAfter);
        QTemporaryDir dir;
        const DataFolder data(dir.path());
        const QString file = dir.filePath(QStringLiteral("Bestteams2000.01"));
        Season s = decidedSeason();
        // This clears the result of game 1 on matchday 4, so the saved season has that matchday
        // open.
        if (folder == QLatin1String("incomplete"))
            open(s, 4, 1);
        if (!folder.isEmpty())
            QVERIFY(saveSeason(data, s));
        if (folder == QLatin1String("carry-over file"))
            QVERIFY(writeCarryOver(data, QStringLiteral("2000.01"), {{"AND", "Anders"}}));
        // The fault object exists while the proposal runs and is reset before the file is read
        // back, so the final check sees the folder without it.
        std::unique_ptr<FolderInTheWay> fault;
        if (folder == QLatin1String("write fails"))
            fault = std::make_unique<FolderInTheWay>(file);
        // Asked for 2001, the proposal looks at the season labelled 2000.01, even when nothing of
        // it lies in the folder.
        const CarryOverProposal p = proposeCarriedOverClubs(data, 2001);
        QStringList shortNames;
        for (const RegisterEntry& c : p.clubs)
            shortNames << c.shortName;
        QCOMPARE(shortNames, clubs);
        QCOMPARE(p.previousLabel, QStringLiteral("2000.01"));
        QCOMPARE(p.openMatchdays, openMatchdays);
        QCOMPARE(p.writeFailure.isEmpty(), !fault);
        if (fault)
            QVERIFY(p.writeFailure.contains(QStringLiteral("Bestteams2000.01")));
        fault.reset();
        QCOMPARE(bytesOf(file), fileAfter);
    }
};

QTEST_MAIN(TestCarryOverUpdate)
#include "tst_carryoverupdate.moc"
