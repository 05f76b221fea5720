/*
 * Checks the carry-over file for 2024/25, which lists the clubs staying in the league in final
 * order. It is written either when the editor starts a 2025 season or when the main window starts
 * up on a complete 2024/25 without it. expectedFile builds the exact bytes that both paths must
 * produce. If 2024/25 has open matchdays, the editor proposes no clubs and writes no file, and its
 * single message names the open days. A directory occupying the file's path makes the write fail;
 * then one stop-icon message is expected, while the clubs are still proposed.
 */
#include "common/Shots.h"
#include "common/WriteFaults.h"
#include "EditorHarness.h"

#include "standings/CarryOverUpdate.h"
#include "text/Windows1252.h"
#include "ui/editor/EditorTexts.h"
#include "ui/main/MainWindow.h"

using namespace torvio;

// The carry-over file (Bestteams): a new season's clubs come from the season
// before, even when that season's file was never written, and a complete
// season shown without one gets it. Failures are said.

namespace {

// 2024/25 in its final order, the two relegated clubs left out.
const QList<RegisterEntry> kStaying2024 = {
    {"FCB", "FC Bayern München"},   {"B04", "Bayer 04 Leverkusen"},
    {"SGE", "Eintracht Frankfurt"}, {"BVB", "Borussia Dortmund"},
    {"SCF", "SC Freiburg"},         {"M05", "1. FSV Mainz 05"},
    {"RBL", "RB Leipzig"},          {"SVW", "SV Werder Bremen"},
    {"VFB", "VfB Stuttgart"},       {"BMG", "Borussia Mönchengladbach"},
    {"WOB", "VfL Wolfsburg"},       {"FCA", "FC Augsburg"},
    {"FCU", "1. FC Union Berlin"},  {"STP", "FC St. Pauli"},
    {"TSG", "TSG 1899 Hoffenheim"}, {"HDH", "1. FC Heidenheim 1846"}};

// The count line comes first, then one long,short line per club in Windows-1252 with CRLF, for
// example FC Bayern München,FCB.
QByteArray expectedFile()
{
    QByteArray bytes = " 16 \r\n";
    for (const RegisterEntry& club : kStaying2024)
        bytes += encodeWindows1252(club.longName + QLatin1Char(',') + club.shortName) + "\r\n";
    return bytes;
}

// Short names in list order, to compare with seasonClubs.
QStringList shortNames(const QList<RegisterEntry>& clubs)
{
    QStringList out;
    for (const RegisterEntry& c : clubs)
        out << c.shortName;
    return out;
}

// The carry-over file of the season before 2025, which a new 2025 season reads and writes.
const QString kCarryOver = QStringLiteral("Bestteams2024.25");

} // namespace

class TestEditorCarryOver : public QObject
{
    Q_OBJECT
private slots:
    // Shipped data without Liga2025.26 and without any carry-over file:
    // "Neue Saison" for 2025 lists the 2024/25 clubs in their final order
    // and writes the file; an incomplete 2024/25 is named with its open
    // matchdays; a failed write is said, and the clubs are still proposed.
    void newSeasonProposesTheClubsOfTheSeasonBefore_data()
    {
        QTest::addColumn<QList<int>>("cleared"); // matchdays of 2024/25 without results
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("complete") << QList<int>{} << false;
        QTest::newRow("complete, write fails") << QList<int>{} << true;
        // Clearing matchdays 33 and 34 leaves 2024/25 incomplete, so the message must name those
        // days.
        QTest::newRow("last two matchdays open") << QList<int>{33, 34} << false;
        QTest::newRow("a run and a single one open") << QList<int>{5, 20, 21, 22} << false;
    }
    void newSeasonProposesTheClubsOfTheSeasonBefore()
    {
        QFETCH(QList<int>, cleared);
        QFETCH(bool, writeFails);
        EditorHarness h({QStringLiteral("Liga2024.25"), QStringLiteral("alleteams.dat")},
                        QStringLiteral("Liga2024.25"), SeasonEditor::Teams);
        if (!cleared.isEmpty()) {
            // The editor is closed while the season is changed and saved, then reopened on the
            // saved state.
            h.editor.reset();
            Season& s = h.state.season;
            for (int m : cleared)
                for (int g = 1; g <= s.gamesPerMatchday(); ++g)
                    s.setResult(s.homeTeam(g, m), s.awayTeam(g, m), QString());
            QVERIFY(saveSeason(h.state.dataFolder, s).ok());
            h.open(SeasonEditor::Teams);
        }
        std::unique_ptr<FolderInTheWay> fault;
        if (writeFails)
            fault = std::make_unique<FolderInTheWay>(h.data(kCarryOver));
        // Only messages from newSeason are counted.
        h.dialogs.shown.clear();
        h.newSeason(QStringLiteral("2025"));
        // Visible tabs show the new-season header was completed.
        QVERIFY(h.editor->tabs()->isVisible());
        if (!cleared.isEmpty()) {
            QVERIFY(h.seasonClubs().isEmpty());
            QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::previousSeasonOpen(
                                               QStringLiteral("2024.25"), cleared)});
            QVERIFY(!QFile::exists(h.data(kCarryOver)));
            return;
        }
        QCOMPARE(h.seasonClubs(), shortNames(kStaying2024));
        // The screenshot is taken only when the file was written.
        if (!writeFails)
            saveShot(*h.editor, QStringLiteral("editor-new-from-season-file"));
        if (writeFails) {
            QCOMPARE(h.dialogs.messages().size(), 1);
            QVERIFY(h.dialogs.messages().first().contains(kCarryOver));
            // Only the first line of the failure text is compared, using a default WriteError; the
            // rest may depend on the error. The message must also name the file.
            QVERIFY(h.dialogs.messages().first().startsWith(
                carryOverNotWritten(WriteError{}).section(QLatin1Char('\n'), 0, 0)));
            QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
            return;
        }
        QVERIFY(h.dialogs.messages().isEmpty());
        QCOMPARE(h.bytes(kCarryOver), expectedFile());
    }

    void openMatchdaysAreNamed_data()
    {
        QTest::addColumn<QList<int>>("open");
        QTest::addColumn<QString>("named");
        QTest::newRow("one") << QList<int>{34} << "34.";
        QTest::newRow("two") << QList<int>{33, 34} << "33. und 34.";
        // Four consecutive matchdays read as a run: 1. bis 4.
        QTest::newRow("a run") << QList<int>{1, 2, 3, 4} << "1. bis 4.";
        // Single days are separated by commas, runs use bis, and the last item is joined with und.
        QTest::newRow("mixed") << QList<int>{5, 20, 21, 22, 30} << "5., 20. bis 22. und 30.";
    }
    void openMatchdaysAreNamed()
    {
        QFETCH(QList<int>, open);
        QFETCH(QString, named);
        // Only the am … Spieltag phrase is checked, not the whole message.
        QVERIFY(EditorTexts::previousSeasonOpen(QStringLiteral("2024.25"), open)
                    .contains(QStringLiteral("am %1 Spieltag").arg(named)));
    }

    // The main window gives a complete season shown without its carry-over
    // file one, and says when it cannot.
    void aCompleteSeasonShownGetsItsFile_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("written") << false;
        QTest::newRow("write fails") << true;
    }
    void aCompleteSeasonShownGetsItsFile()
    {
        QFETCH(bool, writeFails);
        UiContext c;
        // Creating x inside a folder named like the carry-over file puts a directory at that path.
        // The written case removes it before startup; the failing case keeps it.
        QDir().mkpath(c.dir.filePath(QStringLiteral("Daten/") + kCarryOver + QStringLiteral("/x")));
        const QString data = c.dir.filePath(QStringLiteral("Daten/"));
        QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/Liga2024.25"),
                    data + QStringLiteral("Liga2024.25"));
        if (!writeFails)
            QDir(data + kCarryOver).removeRecursively();
        c.settings->setText(SettingKey::Saison, QStringLiteral("Liga2024.25"));
        c.state.dataFolder = DataFolder::inProgramFolder(c.dir.path());
        MainWindow main(c.state, *c.settings, c.dialogs);
        // Startup loads the season named by the Saison setting; being complete and without a
        // carry-over file, it gets one written.
        main.startUp();
        if (writeFails) {
            QCOMPARE(c.dialogs.messages().size(), 1);
            QCOMPARE(c.dialogs.shown.last().icon, MessageIcon::Stop);
            return;
        }
        QVERIFY(c.dialogs.messages().isEmpty());
        QFile written(data + kCarryOver);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The bytes must match those from the editor path.
        QCOMPARE(written.readAll(), expectedFile());
    }
};

QTEST_MAIN(TestEditorCarryOver)
#include "tst_editorcarryover.moc"
