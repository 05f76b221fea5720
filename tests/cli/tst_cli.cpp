/*
 * Drives the program through runCli and through a real bash to check the behaviour its commands
 * share. This covers argument parsing, exit statuses, which stream a message goes to, help and
 * version output, and the tsv and fixed-width tables. The command table from cli::commands() and
 * the kind catalogue are compared against the usage text, the generated manual page and the
 * generated bash completion. A command, option or kind added without being documented therefore
 * fails here. Completion is tested by writing the script to a temporary folder and calling its
 * _torvio_cli function with COMP_WORDS and COMP_CWORD set. The check command runs on the shipped
 * data and on a damaged copy of a fixture.
 */
#include "cli/Command.h"
#include "cli/Help.h"
#include "common/CliRun.h"
#include "stats/alltime/Catalogue.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

namespace {
using Output = CliOutput;
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");
const QString kFixtures = QStringLiteral(TORVIO_FIXTURES "/Daten");
} // namespace

class TestCli : public QObject
{
    Q_OBJECT
private slots:
    // The fixture season is asked for by its lower-case name, and the expected rows show it is
    // found anyway.
    void tableTsv()
    {
        const Output r = runCli({QStringLiteral("table"), QStringLiteral("--data"), kFixtures,
                                 QStringLiteral("liga1968.69"), QStringLiteral("--tsv")});
        QCOMPARE(r.status, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One header row and one row per club: the fixture has four clubs.
        QCOMPARE(lines.size(), 5);
        // The overall block has 12 columns, followed by seven columns for home games and seven for
        // away games: 12 + 7 + 7 = 26.
        QCOMPARE(lines[0].split(QLatin1Char('\t')).size(), 26);
        // Index 9 is the goal quotient; in the row below, 16:13 gives 16/13 ≈ 1.23, printed with a
        // decimal comma as 1,23; home 12:11 gives 1,09 and away 4:2 gives 2,00.
        QCOMPARE(lines[0].split(QLatin1Char('\t')).at(9), QStringLiteral("Quo"));
        // after matchday 4: Alpha 2:1 W, 1:3 away W, 10:10 D, 1:1 away D
        QCOMPARE(lines[1], QStringLiteral("  1\t(1)\tAlpha München\tM\t 4\t2\t2\t0\t16:13\t1,23\t6:2\t0\t"
                                          "2\t1\t1\t0\t12:11\t1,09\t3:1\t2\t1\t1\t0\t4:2\t2,00\t3:1"));
    }

    // Each call with the line it prints: on standard output when it succeeds
    // (standard error stays empty), else on standard error (standard output
    // stays empty).
    void tableOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("fixed width")
            << QStringList{"table", "--data", kData, "Liga2009.10"} << 0 << 2
            << "  1 FC Bayern München            34  20  10   4    72:31      41     70";
        QTest::newRow("range and mode")
            << QStringList{"table", "--data", kData, "Liga2009.10", "--from", "3", "--to", "5", "--mode", "away"}
            << 0 << 2 << "  1 Bayer 04 Leverkusen           2   2   0   0      8:2       6      6";
        QTest::newRow("options as --name=value and -name")
            << QStringList{"table", "--data=" + kData, "-from", "3", "--to=5", "Liga2009.10", "-mode=away"}
            << 0 << 0 << "Saison 2009.10, Spieltage 3 - 5";
        // Usage errors end with status 2, while a season file that does not exist ends with status
        // 1.
        QTest::newRow("bad mode") << QStringList{"table", "--data", kData, "Liga2009.10", "--mode", "x"}
                                  << 2 << 0 << "--mode: overall, home oder away erwartet";
        // This season has 34 matchdays, so --to 35 is out of range.
        QTest::newRow("matchday beyond season")
            << QStringList{"table", "--data", kData, "Liga2009.10", "--to", "35"} << 2 << 0
            << "Spieltag von 0 bis 34 erwartet";
        QTest::newRow("missing season") << QStringList{"table", "--data", kData, "Liga1900.01"}
                                        << 1 << 0 << "Liga1900.01: Datei nicht gefunden";
        QTest::newRow("no data option") << QStringList{"table", "Liga2009.10"} << 2 << 0
                                        << "--data DIR fehlt";
        QTest::newRow("unknown command") << QStringList{"nonsense"} << 2 << 0
                                         << "Unbekannter Befehl: nonsense";
        QTest::newRow("plan") << QStringList{"plan", "--data", kFixtures, "Liga1968.69"} << 0 << 4
                              << " 1 Alpha München         4  2  2  0  16:13  1,23   6:2 |  1  1  0 12:11   3:1 |  1  1  0   4:2   3:1 ";
        QTest::newRow("plan heading")
            << QStringList{"plan", "--data", kFixtures, "Liga1968.69"} << 0 << 2
            << " # Verein               Sp gw ue vl Tore    Quo    Pkt | gw ue vl Tore    Pkt | gw ue vl Tore    Pkt ";
        // QString(52, ' ') is the run of 52 spaces between the matchday label and the result
        // column.
        QTest::newRow("plan matchday heading")
            << QStringList{"plan", "--data", kFixtures, "Liga1968.69"} << 0 << 12
            << "5. Spieltag " + QString(52, QLatin1Char(' ')) + "Ergebnis   | Tipp |";
        QTest::newRow("plan of a missing season")
            << QStringList{"plan", "--data", kData, "Liga1900.01"} << 1 << 0
            << "Liga1900.01: Datei nicht gefunden";
        QTest::newRow("plan without season") << QStringList{"plan", "--data", kData} << 2 << 0
                                             << "Erwartet: SEASONFILE";
        QTest::newRow("unknown option")
            << QStringList{"table", "--data", kData, "Liga2009.10", "--foo"} << 2 << 0
            << "Unbekannte Option „--foo“";
        // --data is the last word, so it has no value to take.
        QTest::newRow("option without its value") << QStringList{"crosstable", "Liga2009.10", "--data"}
                                                  << 2 << 0 << "Der Option „--data“ fehlt ihr Wert DIR";
        QTest::newRow("switch with a value")
            << QStringList{"table", "--data", kData, "Liga2009.10", "--tsv=1"} << 2 << 0
            << "Die Option „--tsv“ nimmt keinen Wert";
        QTest::newRow("range backwards")
            << QStringList{"table", "--data", kData, "Liga2009.10", "--from", "5", "--to", "3"} << 2 << 0
            << "--from 5 liegt hinter --to 3";
        QTest::newRow("an extra argument")
            << QStringList{"table", "--data", kData, "Liga2009.10", "Liga2010.11"} << 2 << 0
            << "Überzähliges Argument „Liga2010.11“ (erwartet: SEASONFILE)";
        // update accepts no operand, so any extra word is refused.
        QTest::newRow("an argument where none is taken")
            << QStringList{"update", "--data", kData, "--season", "2024", "jetzt"} << 2 << 0
            << "Überzähliges Argument „jetzt“";
        QTest::newRow("help on an unknown command") << QStringList{"help", "tabel"} << 2 << 0
                                                    << "Unbekannter Befehl: tabel";
    }
    void tableOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(int, line);
        QFETCH(QString, text);
        const Output r = runCli(args);
        QTEST(r.status, "status");
        // Success prints on standard output and failure on standard error, so the row's text is
        // looked up in the stream that matches the status.
        const QString& printed = r.status == 0 ? r.out : r.err;
        // value() returns an empty string past the end, so a shorter output fails the comparison
        // instead of indexing out of range.
        QCOMPARE(printed.split(QLatin1Char('\n')).value(line), text);
        QVERIFY((r.status == 0 ? r.err : r.out).isEmpty());
        // A wrong call shows the command's usage after the message.
        if (r.status == 2 && args.first() == QLatin1String("help"))
            QVERIFY2(r.err.contains(QStringLiteral("\nBefehle:\n  table ")), qPrintable(r.err));
        else if (r.status == 2 && args.first() != QLatin1String("nonsense"))
            QVERIFY2(r.err.contains(QStringLiteral("\nAufruf: torvio-cli ") + args.first() + u' '),
                     qPrintable(r.err));
    }

    // Help and version answer on standard output with status 0.
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("start");
        // -h, help, a command's --help and help COMMAND all print to standard output; the general
        // usage begins with the line for table.
        QTest::newRow("--help") << QStringList{"--help"} << "Aufruf:\n  torvio-cli table --data DIR SEASONFILE";
        QTest::newRow("-h") << QStringList{"-h"} << "Aufruf:\n";
        QTest::newRow("help") << QStringList{"help"} << "Aufruf:\n";
        QTest::newRow("command --help")
            << QStringList{"table", "--help"}
            << "Aufruf: torvio-cli table --data DIR SEASONFILE [--from N] [--to N] "
               "[--mode overall|home|away] [--tsv] [--format tsv|csv|html]\n";
        // -h is honoured even after an unknown option that would otherwise be refused.
        QTest::newRow("command -h among wrong options")
            << QStringList{"alltime", "--foo", "-h"}
            << "Aufruf: torvio-cli alltime --data DIR KIND [--team SHORT] [--team2 SHORT] "
               "[--last-year YYYY] [--favourite LONGNAME] [--format tsv|csv|html] [--list]\n";
        QTest::newRow("help COMMAND") << QStringList{"help", "plan"}
                                      << "Aufruf: torvio-cli plan --data DIR SEASONFILE "
                                         "[--format tsv|csv|html]\n";
        // Only the prefix is compared here; the slot below then matches the whole line as three
        // dot-separated numbers.
        QTest::newRow("--version") << QStringList{"--version"} << "torvio-cli 0.";
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, start);
        const Output r = runCli(args);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(start), qPrintable(r.out));
        QVERIFY(r.err.isEmpty());
        // Every output other than --version must also contain the fixed text about statuses 0 and
        // 1.
        if (args.first() == QLatin1String("--version"))
            QVERIFY(QRegularExpression(QStringLiteral("^torvio-cli \\d+\\.\\d+\\.\\d+\n$"))
                        .match(r.out)
                        .hasMatch());
        else
            QVERIFY(r.out.contains(QStringLiteral("0 Erfolg, 1 die Daten sind fehlerhaft")));
    }

    // The usage, the manual page and the completion name every command and
    // every option of the table.
    void everyCommandIsDocumented()
    {
        // The three texts are built once and then searched for every command and every option.
        const Output usage = runCli({QStringLiteral("--help")});
        const QString manual = cli::cliManualPage();
        const QString completion = cli::bashCompletion();
        for (const cli::Command& command : cli::commands()) {
            const QString name = QLatin1String(command.name);
            // Each search string ends in a space, a newline or "options=", so a command whose name
            // is a prefix of another's is not found by mistake.
            QVERIFY2(usage.out.contains(QStringLiteral("  torvio-cli ") + name + u' '), qPrintable(name));
            // Roff writes hyphens as "\-", so the manual holds "torvio\-cli".
            QVERIFY2(manual.contains(QStringLiteral(".B torvio\\-cli ") + name + u'\n'), qPrintable(name));
            QVERIFY2(completion.contains(QStringLiteral("\n        %1) options=").arg(name)),
                     qPrintable(name));
            for (const cli::Option& option : command.options) {
                const QString flag = QStringLiteral("--") + QLatin1String(option.name);
                // the option as the tag of its paragraph, bold, its value italic
                const QString tag = QStringLiteral(".TP\n.B") +
                                    QLatin1String(option.valueName ? "I \"" : " ") +
                                    QString(flag).replace(u'-', QStringLiteral("\\-"));
                // With a value name the tag is .BI followed by a quote, as in .TP, .BI "\-\-data;
                // a switch gives .TP, .B \-\-tsv.
                QVERIFY2(manual.contains(tag),
                         qPrintable(name + u' ' + flag));
                // The flag must stand inside the quoted options string, followed by a space or the
                // closing quote, so --to is not matched by a longer flag that starts with it.
                QVERIFY2(completion.contains(QRegularExpression(QStringLiteral("\\s%1\\) options=\"[^\"]*%2[ \"]")
                                                                    .arg(name, flag))),
                         qPrintable(name + u' ' + flag));
            }
        }
    }

    // Every kind by its number and name: in the command's help (either way
    // asked), in --list, in the manual page and in the completion.
    void kindsAreListed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator"); // between number and name
        // Each row's text is produced while the data table is built, once per row.
        QTest::newRow("alltime --help") << runCli({QStringLiteral("alltime"), QStringLiteral("--help")}).out << "  ";
        QTest::newRow("help alltime") << runCli({QStringLiteral("help"), QStringLiteral("alltime")}).out << "  ";
        QTest::newRow("alltime --list") << runCli({QStringLiteral("alltime"), QStringLiteral("--list")}).out << "  ";
        QTest::newRow("manual page") << cli::cliManualPage() << "  ";
        // In the completion script each kind is an array entry of the form [N]="name", hence this
        // separator.
        QTest::newRow("completion") << cli::bashCompletion() << "]=\"";
    }
    void kindsAreListed()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        // There must be exactly 49 kinds; each is then looked up as its number, the separator and
        // its trimmed name.
        QCOMPARE(int(alltime::catalogue().size()), 49);
        for (const alltime::CatalogueKind& kind : alltime::catalogue()) {
            QString name = kind.text.trimmed();
            // Only the manual page, recognised by its leading .TH request, escapes hyphens in
            // names.
            if (separator == QLatin1String("  ") && text.startsWith(QLatin1String(".TH")))
                name.replace(u'-', QStringLiteral("\\-"));
            QVERIFY2(text.contains(QString::number(kind.position) + separator + name), qPrintable(name));
        }
        QVERIFY(!text.contains(QStringLiteral("eine Zahl von")));
    }

    void listingTheKinds()
    {
        const Output r = runCli({QStringLiteral("alltime"), QStringLiteral("--list")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 49);
        // Numbers are right-aligned to two places, so kind 1 carries a leading space.
        QCOMPARE(lines.first(), QStringLiteral(" 1  Längste Siegesserien"));
        QCOMPARE(lines.last(), QStringLiteral("49  Herbstmeister - Deutscher Meister"));
    }

    // The completion, run by bash, on the words typed so far.
    void completion_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("offered");
        // The expected value is the sorted replies joined with '|', and is empty when nothing is
        // offered.
        QTest::newRow("command") << QStringList{"se"} << "seasonstat";
        QTest::newRow("options of the command") << QStringList{"fixtures", "--"}
                                                << "--data|--format|--half|--help|--short";
        QTest::newRow("values of an option") << QStringList{"table", "--mode", ""} << "away|home|overall";
        QTest::newRow("season files of the data folder")
            << QStringList{"table", "--data", kFixtures, "Liga19"} << "Liga1968.69";
        QTest::newRow("statistic after the season")
            << QStringList{"seasonstat", "--data", kData, "Liga2009.10", "le"} << "leaders";
        // After --team, typing 4 offers kind 4 and kinds 40 to 49, each with its name.
        QTest::newRow("kinds with their names")
            << QStringList{"alltime", "--data", kData, "--team", "FCB", "4"}
            << "4  Am längsten ohne Gegentor|40  Die höchsten Unentschieden|"
               "41  Höchste Heim-Siege einer Mannschaft|42  Höchste Auswärts-Siege einer Mannschaft|"
               "43  Höchste Heim-Niederlagen einer Mannschaft|"
               "44  Höchste Auswärts-Niederlagen einer Mannschaft|"
               "45  Ergebnisse sortiert nach Häufigkeit|46  Torreichste Spieltage|"
               "47  Torärmste Spieltage|48  Ligazugehörigkeit|49  Herbstmeister - Deutscher Meister";
        // When only one kind matches, only its number is offered, so bash inserts the number
        // alone.
        QTest::newRow("the one kind left: its number alone")
            << QStringList{"alltime", "--data", kData, "37"} << "37";
        // HOME is the fixtures' folder
        QTest::newRow("data folder under ~")
            << QStringList{"table", "--data", "~/Daten", "Liga19"} << "Liga1968.69";
        // bash splits --data=DIR at the '=' into three words, so the completion has to take the
        // word after "=" as the value.
        QTest::newRow("data folder after =")
            << QStringList{"table", "--data", "=", kFixtures, "Liga19"} << "Liga1968.69";
        QTest::newRow("value after =") << QStringList{"table", "--mode", "=", ""} << "away|home|overall";
        // update takes no operand, so no season files are offered after its options.
        QTest::newRow("no operand, no files") << QStringList{"update", "--data", kFixtures, ""} << "";
    }
    void completion()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, offered);
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("torvio-cli")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(cli::bashCompletion().toUtf8());
        script.close();
        QStringList quoted;
        // Single quotes keep an empty word or a path as one array element.
        for (const QString& word : QStringList{QStringLiteral("torvio-cli")} + words)
            quoted << u'\'' + word + u'\'';
        QProcess bash;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points ~ at the fixtures folder for the "~/Daten" row.
        environment.insert(QStringLiteral("HOME"), QStringLiteral(TORVIO_FIXTURES));
        bash.setProcessEnvironment(environment);
        // COMP_CWORD is words.size(), the index of the last word, because index 0 is the program
        // name; for {"se"} the array is ('torvio-cli' 'se') and COMP_CWORD is 1. Sorting gives the
        // replies a fixed order.
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _torvio_cli; "
                                   "printf '%s\\n' \"${COMPREPLY[@]}\" | sort")
                        .arg(script.fileName(), quoted.join(u' '))
                        .arg(words.size())});
        QVERIFY(bash.waitForFinished());
        // The completion function must write nothing to standard error.
        QCOMPARE(bash.readAllStandardError(), QByteArray());
        QCOMPARE(QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).join(u'|'),
                 offered);
    }

    void checkShippedDataIsClean()
    {
        // The shipped folder must pass with no errors, and the summary counts 64 files.
        const Output r = runCli({QStringLiteral("check"), QStringLiteral("--data"), kData});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.contains(QStringLiteral("64 Dateien")));
        const Output one =
            runCli({QStringLiteral("check"), QStringLiteral("--data"), kData, QStringLiteral("Liga2009.10")});
        QCOMPARE(one.out, QStringLiteral("1 Datei geprüft, keine Fehler\n"));
    }

    void checkNamesFileAndLine()
    {
        QTemporaryDir dir;
        QFile in(kFixtures + QStringLiteral("/Liga1968.69"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        // The fixture uses "\r\n" line ends; splitting on '\n' keeps the '\r', which the
        // replacement lines also carry.
        QList<QByteArray> lines = in.readAll().split('\n');
        lines[15] = " 1 \r";                   // club 1 twice on matchday 1
        lines[26] = "2-1\r";                   // a result that is not goals:goals
        QFile out(dir.filePath(QStringLiteral("Liga1968.69")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        QFile broken(dir.filePath(QStringLiteral("Liga1969.70")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(" 4 \r\n zwei \r\n");
        broken.close();
        // The second file is named in lower case but reported with its spelling on disk; status 1
        // means the data are faulty.
        const Output r = runCli({QStringLiteral("check"), QStringLiteral("--data"), dir.path(),
                                 QStringLiteral("Liga1968.69"), QStringLiteral("liga1969.70")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("Liga1968.69:16: ")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Liga1968.69:27: ")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Liga1969.70:2: ")), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
