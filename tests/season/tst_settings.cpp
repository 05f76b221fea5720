/*
 * Tests for Settings, the INI store of program options. They check what an empty store yields, how
 * keys are matched regardless of case, and how stored numbers and font sizes are parsed, clamped
 * and written back. They also check which season a start opens, given the stored setting and the
 * season files in a DataFolder. Each test makes its own QTemporaryDir, so no store or file carries
 * over between cases. Tests that look at the disk call sync(), or let a Settings go out of scope,
 * before reopening the file with a fresh Settings or a raw QSettings.
 */
#include "season/DataFolder.h"
#include "season/Settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace torvio;

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOfAnEmptyStore()
    {
        // A fresh temporary directory means t.ini does not exist yet, so every value read below
        // comes from the built-in defaults.
        QTemporaryDir dir;
        Settings s(dir.filePath(QStringLiteral("t.ini")));
        QCOMPARE(s.text(SettingKey::Saison), QString()); // the newest season on file opens
        QVERIFY(!s.seasonIsAutomatic());
        QCOMPARE(s.colour(SettingKey::VGColor), 3589394);
        QCOMPARE(s.colour(SettingKey::HGColor), 32768);
        // HGWinColor reads the same built-in default as HGColor; the next check shows that a
        // default passed by the caller replaces it for an absent key.
        QCOMPARE(s.colour(SettingKey::HGWinColor), 32768);
        QCOMPARE(s.colour(SettingKey::HGWinColor, 49152), 49152); // the settings window's default
        QCOMPARE(s.text(SettingKey::TabFontname), QStringLiteral("Tahoma"));
        // 10.0 is also what an unreadable stored size falls back to, as the rows of
        // numbersAndFontSizes show.
        QCOMPARE(s.fontSize(), 10.0);
        QCOMPARE(s.colour(SettingKey::TabFontColor), 65535);
        QCOMPARE(s.number(SettingKey::HelpWinLeft), 100);
        QCOMPARE(s.number(SettingKey::HelpWinTop), 100);
    }

    void namesMatchWithoutCase()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.ini"));
        {
            QSettings raw(file, QSettings::IniFormat);
            // Keys are written in lower case and in upper case, and the size uses a decimal comma;
            // Settings must still find and parse both.
            raw.setValue(QStringLiteral("konfig/saison"), QStringLiteral("Liga1999.00"));
            raw.setValue(QStringLiteral("KONFIG/tabfontsize"), QStringLiteral("9,75"));
        }
        Settings s(file);
        QCOMPARE(s.text(SettingKey::Saison), QStringLiteral("Liga1999.00"));
        QCOMPARE(s.fontSize(), 9.75);
        // After sync() the new value stands under the key as it is already spelled in the file,
        // here the lower-case konfig/saison, read back through a raw QSettings.
        s.setText(SettingKey::Saison, QStringLiteral("Liga2000.01"));
        QVERIFY(s.sync());
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("konfig/saison")).toString(), QStringLiteral("Liga2000.01"));
    }

    void emptySeasonCountsAsAbsent()
    {
        QTemporaryDir dir;
        Settings s(dir.filePath(QStringLiteral("t.ini")));
        // A value made only of a space reads back as no season at all.
        s.setText(SettingKey::Saison, QStringLiteral(" "));
        QCOMPARE(s.text(SettingKey::Saison), QString());
    }

    // Which season a start opens, and whether it is stored as the
    // program's own choice, from the stored setting and the files on disk.
    void startSeason_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("automatic"); // stored by the program, not fixed by the user
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("opensAutomatic");
        // Bestteams2030.31 carries the highest start year of the four names, so it tests that only
        // the Liga files compete.
        const QStringList three = {QStringLiteral("Liga1963.64"), QStringLiteral("liga2025.26"),
                                   QStringLiteral("Liga2009.10"), QStringLiteral("Bestteams2030.31")};
        // liga2025.26 wins over Bestteams2030.31 and is returned in its own lower-case spelling,
        // so the pick keeps the file's letter case.
        QTest::newRow("first start: the highest start year") << "" << false << three << "liga2025.26" << true;
        QTest::newRow("fixed season stays") << "Liga2009.10" << false << three << "Liga2009.10" << false;
        // LIGA2009.10 matches the file Liga2009.10 without regard to case, and the name comes back
        // as it was stored.
        QTest::newRow("fixed in another letter case") << "LIGA2009.10" << false << three << "LIGA2009.10" << false;
        // A season the program chose itself moves on to a newer file; a season the user fixed does
        // not, as the row above shows.
        QTest::newRow("own choice moves to a newer file") << "Liga2009.10" << true << three << "liga2025.26" << true;
        QTest::newRow("own choice is the newest") << "liga2025.26" << true << three << "liga2025.26" << true;
        // When the fixed season's file is missing, the newest file opens, but the choice still
        // counts as the user's.
        QTest::newRow("fixed file gone: the newest, the season stays fixed")
            << "Liga2030.31" << false << three << "liga2025.26" << false;
        // Without any Liga file there is nothing to switch to, so the stored name is returned
        // unchanged.
        QTest::newRow("no season file: the name stays")
            << "Liga2030.31" << false << QStringList{QStringLiteral("alleteams.dat")} << "Liga2030.31" << false;
        QTest::newRow("nothing at all") << "" << false << QStringList{} << "" << false;
    }
    void startSeason()
    {
        QFETCH(QString, stored);
        QFETCH(bool, automatic);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        // Empty files are enough here: only the names on disk take part in the choice.
        for (const QString& name : files) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Settings s(dir.filePath(QStringLiteral("t.ini")));
        // The stored value goes in either as the program's own pick, which marks it automatic, or
        // as a name the user fixed; an empty fixed name leaves the key unset.
        if (automatic)
            s.setAutomaticSeason(stored);
        else if (!stored.isEmpty())
            s.setText(SettingKey::Saison, stored);
        // The namespace qualifier is needed because, inside this member function, the unqualified
        // name startSeason would find the test method itself.
        const StartSeason start = torvio::startSeason(s, DataFolder(dir.path()));
        QTEST(start.fileName, "opens");
        QTEST(start.automatic, "opensAutomatic");
    }

    // Setting the season by name fixes it; the program's own choice is marked.
    void fixingTheSeasonClearsTheMark()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.ini"));
        {
            // The first Settings is destroyed at the end of this scope, before the second one
            // reads the file.
            Settings s(file);
            s.setAutomaticSeason(QStringLiteral("Liga2025.26"));
            QVERIFY(s.sync());
        }
        Settings s(file);
        // The automatic mark survives sync() and a reopen of the file.
        QVERIFY(s.seasonIsAutomatic());
        QCOMPARE(s.text(SettingKey::Saison), QStringLiteral("Liga2025.26"));
        s.setText(SettingKey::Saison, QStringLiteral("Liga2009.10"));
        QVERIFY(!s.seasonIsAutomatic());
    }

    void numbersAndFontSizes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("size");
        QTest::newRow("comma") << "9,75" << 9.75;
        QTest::newRow("point") << "9.75" << 9.75;
        QTest::newRow("whole") << "12" << 12.0;
        // An unreadable size falls back to 10, and readable sizes are clamped to the range 6 to
        // 36: 5000 reads as 36, 0,5 as 6, and 36 itself stays.
        QTest::newRow("not a number falls back") << "gross" << 10.0;
        QTest::newRow("too large reads as 36") << "5000" << 36.0;
        QTest::newRow("too small reads as 6") << "0,5" << 6.0;
        QTest::newRow("bounds stay") << "36" << 36.0;
    }
    // A store written by hand (or by another program), read from its file.
    void numbersAndFontSizes()
    {
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.ini"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is written by hand with CRLF line ends and a [Konfig] section, and HGColor
            // holds a word instead of a number.
            f.write("[Konfig]\r\nTabFontSize=" + stored.toUtf8() + "\r\nHGColor=gruen\r\nVGColor=255\r\n");
        }
        const Settings s(file);
        QTEST(s.fontSize(), "size");
        QCOMPARE(s.colour(SettingKey::HGColor), 32768); // not a number: the default
        QCOMPARE(s.colour(SettingKey::VGColor), 255);
    }

    void writesFontSizeWithComma()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("t.ini"));
        {
            Settings s(file);
            // Numbers written through setNumber go out as bare integers, as the check on
            // TabFontColor below expects.
            s.setFontSize(9.75);
            s.setNumber(SettingKey::TabFontColor, 255);
            QVERIFY(s.sync());
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        // The section keeps its capital K, and the size goes out quoted with a decimal comma,
        // while the colour is written unquoted.
        QVERIFY2(stored.contains("[Konfig]"), stored.constData());
        QVERIFY2(stored.contains("TabFontSize=\"9,75\""), stored.constData());
        QVERIFY2(stored.contains("TabFontColor=255"), stored.constData());
        // A fresh Settings on the same file parses the quoted comma value back to 9.75.
        QCOMPARE(Settings(file).fontSize(), 9.75);
        Settings s(dir.filePath(QStringLiteral("t.ini")));
        s.setFontSize(9.75);
        QCOMPARE(s.text(SettingKey::TabFontSize), QStringLiteral("9,75"));
        // Writing is clamped as well: 72 is stored as 36.
        s.setFontSize(72);
        QCOMPARE(s.text(SettingKey::TabFontSize), QStringLiteral("36"));
        // A colour stored as text that is not a number reads as the default, just like gruen in a
        // file written by hand.
        s.setText(SettingKey::HGColor, QStringLiteral("grün"));
        QCOMPARE(s.colour(SettingKey::HGColor), 32768);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
