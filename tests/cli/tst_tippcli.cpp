/*
 * Exercises the tipp command, which keeps a betting round's players and tips in a Tipps file
 * beside the season file. Each test makes its own Folder, a temporary data folder holding a copy
 * of the shipped season, so tests share no files. Players must be added before their tips are
 * entered; enterRound does both for the players from tips2024(). The tables that result are
 * compared with counts worked out by hand. Refused calls must leave the Tipps file byte for byte
 * unchanged, and the help, manual page and bash completion must name the same actions.
 */
#include "cli/Command.h"
#include "cli/Help.h"
#include "common/CliRun.h"
#include "common/TipRound2024.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {

const QString kSeason = QStringLiteral("Liga2024.25");

// A data folder with 2024/25 and, once a player is added, its Tipps file.
struct Folder
{
    QTemporaryDir dir;
    // The copy is made once per Folder, and QTemporaryDir removes the folder together with the
    // object.
    Folder() { QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/") + kSeason, dir.filePath(kSeason)); }
    // Prefixes "tipp --data DIR SEASONFILE", so callers pass only the action and its arguments.
    CliOutput tipp(const QStringList& args) const
    {
        return runCli(QStringList{QStringLiteral("tipp"), QStringLiteral("--data"), dir.path(), kSeason} + args);
    }
    // Returns an empty array when the file is missing, so a missing file and an empty file compare
    // equal.
    QByteArray tipsFile() const
    {
        QFile f(dir.filePath(QStringLiteral("Tipps2024.25")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The round of three players entered matchday by matchday.
    void enterRound() const
    {
        // Players come first, since enter refuses a player who is not in the round.
        for (const PlayerTips& player : tips2024())
            QCOMPARE(tipp({QStringLiteral("add-player"), player.name}).status, 0);
        // Matchdays 1 to 3; matchdays[m - 1] holds one player's tips for matchday m as separate
        // words.
        for (int m = 1; m <= 3; ++m) {
            for (const PlayerTips& player : tips2024()) {
                const CliOutput r = tipp(QStringList{QStringLiteral("enter"), QStringLiteral("--player"), player.name,
                                                     QStringLiteral("--matchday"), QString::number(m)} +
                                         player.matchdays[m - 1]);
                QVERIFY2(r.status == 0, qPrintable(r.err));
            }
        }
    }
};

} // namespace

class TestTippCli : public QObject
{
    Q_OBJECT
private slots:
    // Without a Tipps file a season has no round; adding players makes one.
    void players()
    {
        Folder f;
        // players on a folder without a Tipps file prints nothing and creates no file.
        CliOutput r = f.tipp({QStringLiteral("players")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QString());
        QVERIFY(f.tipsFile().isEmpty());
        r = f.tipp({QStringLiteral("add-player"), QStringLiteral("Jürgen Groß")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("Spieler „Jürgen Groß“ aufgenommen\n"));
        QCOMPARE(f.tipp({QStringLiteral("add-player"), QStringLiteral("Anna")}).status, 0);
        // A name that differs from an existing player only in case is refused with status 1.
        r = f.tipp({QStringLiteral("add-player"), QStringLiteral("anna")});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("„anna“: Den Spieler „Anna“ gibt es schon.\n"));
        // Players are listed in the order in which they were added.
        QCOMPARE(f.tipp({QStringLiteral("players")}).out, QStringLiteral("Jürgen Groß\nAnna\n"));
    }

    // The round entered with the command line, standings and matchday as
    // counted by hand.
    void roundOfThree()
    {
        Folder f;
        f.enterRound();
        CliOutput r = f.tipp({QStringLiteral("table"), QStringLiteral("--format"), QStringLiteral("tsv")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts), kStandings2024);
        r = f.tipp({QStringLiteral("table")});
        // Points are 3 per exact tip, 2 per right goal difference and 1 per right tendency: 4·3 +
        // 13·2 + 6 = 44, 6·3 + 4·2 + 4 = 30 and 5·3 + 5·2 + 5 = 30. In this tie on 30, the player
        // with 6 exact tips stands ahead of the one with 5.
        QCOMPARE(r.out.split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("Tipprunde 2024.25 nach dem 34. Spieltag"),
                              QStringLiteral("Platz  Spieler  Punkte  Exakt  Differenz  Tendenz  Tipps"),
                              QStringLiteral("    1  Anna         44      4         13        6     27"),
                              QStringLiteral("    2  Clara        30      6          4        4     18"),
                              QStringLiteral("    3  Bernd        30      5          5        5     19")}));
        // --to 1 counts only matchday 1, and mid(1, 3) skips the heading line; the same scoring
        // gives 4·3 + 2·2 + 1 = 17 for the leader.
        r = f.tipp({QStringLiteral("table"), QStringLiteral("--to"), QStringLiteral("1"), QStringLiteral("--format=tsv")});
        QCOMPARE(r.out.split(u'\n').mid(1, 3),
                 (QStringList{QStringLiteral("1\tClara\t17\t4\t2\t1\t9"), QStringLiteral("2\tAnna\t16\t2\t4\t2\t9"),
                              QStringLiteral("3\tBernd\t10\t2\t0\t4\t8")}));
        r = f.tipp({QStringLiteral("matchday"), QStringLiteral("2")});
        QCOMPARE(r.status, 0);
        // Lines from index 2 on are the nine games; a player with no tip for a game gets blank
        // cells, as in the second game.
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("Tipprunde 2024.25, 2. Spieltag am 31.08.2024"));
        QCOMPARE(lines[1], QStringLiteral("Heim                   Gast                      Ergebnis  Anna  Pkt  Bernd  Pkt  Clara  Pkt"));
        QCOMPARE(lines[2], QStringLiteral("1. FC Union Berlin     FC St. Pauli                   1:0   1:0    3    2:1    2    0:0    0"));
        QCOMPARE(lines[3], QStringLiteral("VfB Stuttgart          1. FSV Mainz 05                3:3   1:1    2                3:3    3"));
        // Index 11 follows the nine game rows and sums each player's points for the matchday.
        QCOMPARE(lines[11], QStringLiteral("Punkte                                                            13           5          13"));
    }

    // A wrong count or a tip that does not read writes nothing.
    void enterRefuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // Nine tips for the nine games of matchday 1; "-" counts as a readable tip.
        const QStringList nine = QStringLiteral("1:0 - 2:2 0:1 1:1 3:0 2:1 0:0 1:2").split(u' ');
        auto enter = [](const QString& player, const QString& matchday) {
            return QStringList{QStringLiteral("enter"), QStringLiteral("--player"), player,
                               QStringLiteral("--matchday"), matchday};
        };
        // mid(1) drops the first tip and leaves 8.
        QTest::newRow("eight tips") << enter("Anna", "1") + nine.mid(1) << 1
                                    << "9 Tipps erwartet, einer je Spiel des 1. Spieltags; angegeben: 8\n";
        QTest::newRow("ten tips") << enter("Anna", "1") + nine + QStringList{"1:0"} << 1
                                  << "9 Tipps erwartet, einer je Spiel des 1. Spieltags; angegeben: 10\n";
        QStringList bad = nine;
        // The fifth tip cannot be read, so the message names the fifth game.
        bad[4] = QStringLiteral("1-1");
        QTest::newRow("unreadable tip")
            << enter("Anna", "1") + bad << 1
            << "Tipp „1-1“ zu FC Augsburg - SV Werder Bremen nicht lesbar: ein Ergebnis wie „2:1“ oder „-“ erwartet\n";
        QTest::newRow("unknown player") << enter("Dora", "1") + nine << 1
                                        << "Den Spieler „Dora“ gibt es in der Tipprunde 2024.25 nicht\n";
        // An out-of-range matchday is a usage error with status 2, unlike the refusals above,
        // which end with status 1.
        QTest::newRow("matchday beyond the season") << enter("Anna", "35") + nine << 2
                                                    << "Spieltag von 1 bis 34 erwartet\n";
        QTest::newRow("no matchday") << QStringList{"enter", "--player", "Anna"} + nine << 2
                                     << "enter: --matchday fehlt\n";
        // Options belong to particular actions, and players does not take --to.
        QTest::newRow("an option of another action") << QStringList{"players", "--to", "3"} << 2
                                                     << "--to gehört nicht zu players\n";
        QTest::newRow("unknown action") << QStringList{"tips"} << 2
                                        << "Unbekannte Aktion „tips“: players, add-player, enter, table, matchday erwartet\n";
    }
    void enterRefuses()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        Folder f;
        // Adding a player creates the Tipps file, so before holds real content to compare against.
        QCOMPARE(f.tipp({QStringLiteral("add-player"), QStringLiteral("Anna")}).status, 0);
        const QByteArray before = f.tipsFile();
        const CliOutput r = f.tipp(args);
        QTEST(r.status, "status");
        QVERIFY2(r.err.startsWith(err), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        // A refused call leaves the file exactly as it was.
        QCOMPARE(f.tipsFile(), before);
    }

    // A damaged Tipps file is named by file and line, and nothing else is done.
    void damagedFile()
    {
        Folder f;
        QFile file(f.dir.filePath(QStringLiteral("Tipps2024.25")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The fifth line carries two tips while the file lists only one player.
        file.write("Tipprunde\nSpieler: Anna\n\nSpieltag 1\nBMG - B04 | 2:1 | 1:1\n");
        file.close();
        const CliOutput r = f.tipp({QStringLiteral("table")});
        QCOMPARE(r.status, 1);
        // The message gives the file name and line number and ends with status 1.
        QCOMPARE(r.err, QStringLiteral("Tipps2024.25:5: 1 Tipps erwartet (einer je Spieler), 2 gefunden\n"));
    }

    // The command as the help, the manual page and the completion describe it.
    void documented()
    {
        const CliOutput help = runCli({QStringLiteral("tipp"), QStringLiteral("--help")});
        QVERIFY(help.out.startsWith(QStringLiteral(
            "Aufruf: torvio-cli tipp --data DIR SEASONFILE ACTION [ARG...] [--player NAME] "
            "[--matchday N] [--to N] [--format tsv|csv|html]\n")));
        QVERIFY2(help.out.contains(QStringLiteral("ACTION: players, add-player, enter, table, matchday")),
                 qPrintable(help.out));
        QVERIFY(cli::cliManualPage().contains(QStringLiteral("ACTION: players, add\\-player, enter, table, matchday")));
        // Completion: the actions after the season file, nothing offered for a tip.
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("completion")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(cli::bashCompletion().toUtf8());
        script.close();
        // index becomes COMP_CWORD; the words are pasted unquoted into the array, with '' standing
        // for the empty word being completed.
        auto complete = [&](const QString& words, int index) {
            QProcess bash;
            bash.start(QStringLiteral("bash"),
                       {QStringLiteral("-c"), QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _torvio_cli; "
                                                             "echo \"${COMPREPLY[*]}\"")
                                                  .arg(script.fileName(), words)
                                                  .arg(index)});
            bash.waitForFinished();
            return QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
        };
        // Index 5 is the word after the season file, where the actions are offered.
        QCOMPARE(complete(QStringLiteral("torvio-cli tipp --data /tmp Liga2024.25 ''"), 5),
                 QStringLiteral("players add-player enter table matchday"));
        // After enter, index 6 would be a tip, and nothing is offered there.
        QCOMPARE(complete(QStringLiteral("torvio-cli tipp --data /tmp Liga2024.25 enter ''"), 6), QString());
    }
};

QTEST_GUILESS_MAIN(TestTippCli)
#include "tst_tippcli.moc"
