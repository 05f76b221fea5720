// torvio-cli chart: the tool hands the drawing to its chart program and
// passes on its messages and exit status; each file type by its extension.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// The folder of the test seasons, passed to every run with --data.
const QString kData = QStringLiteral(TORVIO_DATA "/Daten");

// The outcome of one tool run: its exit status and everything it wrote to standard error; standard
// output is not kept.
struct Run
{
    int status;
    QString err;
};

Run chart(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(TORVIO_CLI), QStringList{QStringLiteral("chart")} + args);
    // Waits up to 120000 ms, two minutes, for the tool to finish.
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestChartCli : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the arguments after --data, the output file name whose extension picks the
    // format, and the bytes that the written file must start with. A season name in lower case,
    // and the season - for kinds that span all seasons, are accepted too.
    void writesEachFileType_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("curves as PNG")
            << QStringList{"Liga2012.13", "placements", "--team", "FCB",    "--team",
                           "BVB",         "--team",     "S04",    "--team", "HSV"}
            << "curve.png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("one curve as SVG")
            << QStringList{"Liga2012.13", "placements", "--team", "BVB"} << "curve.svg"
            << QByteArray("<?xml");
        QTest::newRow("goals as PDF") << QStringList{"liga2012.13", "goals-per-matchday"}
                                      << "goals.pdf" << QByteArray("%PDF-");
        QTest::newRow("club history as SVG") << QStringList{"-", "club-history", "--team", "FCB"}
                                             << "club.svg" << QByteArray("<?xml");
        QTest::newRow("goals per game as PNG") << QStringList{"-", "goals-per-game"} << "league.png"
                                               << QByteArray("\x89PNG\r\n\x1a\n");
    }
    // A club named twice has one curve: one entry in the legend, named once
    // in the title.
    void clubNamedTwiceOnce()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("twice.svg"));
        // The same club is passed twice with --team.
        const Run run = chart({QStringLiteral("--data"), kData, QStringLiteral("Liga2012.13"),
                               QStringLiteral("placements"), QStringLiteral("--team"),
                               QStringLiteral("FCB"), QStringLiteral("--team"), QStringLiteral("FCB"),
                               QStringLiteral("--out"), out});
        QCOMPARE(run.status, 0);
        QFile svg(out);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QCOMPARE(text.count(QStringLiteral("FC Bayern M")), 3); // <title>, chart title, legend
    }

    void writesEachFileType()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        const QString out = dir.filePath(file);
        // The data folder goes first and the output path last, inside a temporary directory that
        // is removed after the test.
        const Run run = chart(QStringList{"--data", kData} + args + QStringList{"--out", out});
        QCOMPARE(run.status, 0);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith(magic));
        // Rules out a file that holds little more than its start; on failure the message shows the
        // real size.
        QVERIFY2(bytes.size() > 5000, qPrintable(QString::number(bytes.size())));
        // An SVG must also close its root element, so a file cut off while it was written fails
        // here.
        if (file.endsWith(QLatin1String(".svg")))
            QVERIFY(bytes.contains("<svg") && bytes.contains("</svg>"));
    }

    void pngHasTheSizeAsked()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("small.png"));
        // Without --size the PNG is 1200 by 700 pixels; with 640x480 it is exactly that. Both runs
        // write the same file, and the second overwrites the first.
        for (const auto& [size, w, h] :
             {std::tuple{QString(), 1200, 700}, std::tuple{QStringLiteral("640x480"), 640, 480}}) {
            QStringList args{"--data", kData, "Liga2012.13", "goals-per-matchday", "--out", out};
            if (!size.isEmpty())
                args << QStringLiteral("--size") << size;
            QCOMPARE(chart(args).status, 0);
            QFile png(out);
            QVERIFY(png.open(QIODevice::ReadOnly));
            const QByteArray header =
                png.read(24); // signature, IHDR length and type, width, height
            // The PNG header stores width and height big-endian, hence qFromBigEndian.
            QCOMPARE(qFromBigEndian<quint32>(header.constData() + 16), quint32(w));
            QCOMPARE(qFromBigEndian<quint32>(header.constData() + 20), quint32(h));
        }
    }

    // Each row expects exit status 2 for a call the tool refuses, or 1 when the named season
    // cannot be found, together with the start of the error message.
    void wrongCallsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Four clubs are accepted in the first table above; a fifth --team is refused.
        QTest::newRow("five clubs")
            << QStringList{"Liga2012.13", "placements", "--team", "FCB",    "--team",
                           "BVB",         "--team",     "S04",    "--team", "HSV",
                           "--team",      "SCF",        "--out",  "x.png"}
            << 2 << "--team: höchstens 4 Vereine";
        QTest::newRow("file type") << QStringList{"Liga2012.13", "placements", "--out", "x.gif"}
                                   << 2 << "--out: Dateiendung .png, .svg oder .pdf erwartet";
        QTest::newRow("size") << QStringList{"Liga2012.13", "placements", "--out",
                                             "x.png",       "--size",     "12x"}
                              << 2 << "--size: BREITExHÖHE";
        QTest::newRow("kind")
            << QStringList{"Liga2012.13", "table", "--out", "x.png"} << 2
            << "KIND: placements, goals-per-matchday, club-history, goals-per-game erwartet";
        QTest::newRow("season for all seasons")
            << QStringList{"Liga2012.13", "club-history", "--team", "FCB", "--out", "x.png"} << 2
            << "club-history gilt für alle Spielzeiten";
        QTest::newRow("club not in the season")
            << QStringList{"Liga2012.13", "placements", "--team", "XYZ", "--out", "x.png"} << 2
            << "--team: XYZ spielt nicht in der Saison 2012.13";
        // With the season - an unknown club is checked against the club register rather than
        // against a season.
        QTest::newRow("club not in the register")
            << QStringList{"-", "club-history", "--team", "XYZ", "--out", "x.png"} << 2
            << "--team: XYZ steht nicht in";
        QTest::newRow("no club and no favourite")
            << QStringList{"Liga2012.13", "placements", "--out", "x.png"} << 2
            << "--team fehlt: die Saison hat keine Lieblingsmannschaft";
        QTest::newRow("missing season")
            << QStringList{"Liga1900.01", "placements", "--out", "x.png"} << 1 << "Liga1900.01";
    }
    void wrongCallsWriteNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The value after --out is moved into the temporary directory, so the check at the end
        // looks where the tool would have written.
        const qsizetype out = args.indexOf(QStringLiteral("--out")) + 1;
        args[out] = dir.filePath(args[out]);
        const Run run = chart(QStringList{"--data", kData} + args);
        QCOMPARE(run.status, status);
        // startsWith allows further text after the part that is checked.
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        // No output file may exist after a refused call.
        QVERIFY(!QFile::exists(args[out]));
    }
};

QTEST_GUILESS_MAIN(TestChartCli)
#include "tst_chartcli.moc"
