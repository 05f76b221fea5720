/*
 * Each test builds a Harness on its own copy of the fixture, makes an edit, and queues answers in
 * the scripted dialogs. It then steps the matchday, closes or applies. The outcome is judged by
 * the questions and messages shown, the matchday displayed, and the season file read back or
 * compared byte for byte. Write faults come from helper objects that make writes fail while they
 * live, so their scope decides which write fails.
 */
#include "ResultsEntryHarness.h"

#include "common/Shots.h"
#include "common/WriteFaults.h"
#include "season/CarryOver.h"
#include "standings/CarryOverUpdate.h"

#include <QLabel>
#include <QPushButton>

using namespace torvio;

// Results entry before typed results could be lost: the question about them
// on stepping and closing, what each answer does, failed writes, and the
// carry-over file after the season's last result.
class TestResultsEntryQuestions : public QObject
{
    Q_OBJECT
private slots:
    void steppingAsksAboutChanges_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No discards") << false;
        QTest::newRow("Yes applies the shown matchday") << true;
    }
    // Delete on row 0 marks the matchday changed, so stepBy triggers the question. Either answer
    // moves to 5 with apply disabled. Yes writes the empty result, while No leaves the file's 1:1.
    // Stepping back shows what the file holds and asks nothing. stepBy(3) from 4 stops at 6, the
    // last matchday.
    void steppingAsksAboutChanges()
    {
        QFETCH(bool, yes);
        Harness h;
        h.key(Qt::Key_Delete);
        h.dialogs.answers.enqueue(yes);
        h.window->upDown()->stepBy(1);
        QCOMPARE(h.dialogs.shown.last().text, kAsk);
        QCOMPARE(h.window->shownMatchday(), 5);
        QVERIFY(!h.window->applyButton()->isEnabled());
        QCOMPARE(h.onDisk().result(2, 1), yes ? QString() : QStringLiteral("1:1"));
        h.window->upDown()->stepBy(-1);
        QCOMPARE(h.cell(0), yes ? QString() : QStringLiteral("1:1"));
        QCOMPARE(h.dialogs.shown.size(), 1); // clean: no second question
        h.window->upDown()->stepBy(3);
        QCOMPARE(h.window->upDown()->value(), 6);
    }

    // A clean dialog closes without a question. Typing 5 appends to the cell's 1:1, giving 1:15.
    // Yes on closing writes it and hides the window after a single question.
    void closingAsksAtMostOnce()
    {
        Harness h;
        h.window->reject(); // clean: nothing asked
        QVERIFY(h.dialogs.shown.isEmpty());
        Harness changed;
        changed.type(QStringLiteral("5"));
        changed.dialogs.answers.enqueue(true);
        changed.window->reject();
        QCOMPARE(changed.dialogs.shown.size(), 1);
        QVERIFY(!changed.window->isVisible());
        QCOMPARE(changed.onDisk().result(2, 1), QStringLiteral("1:15"));
    }

    void aFailedWriteLosesNothing()
    {
        Harness h;
        // With a folder standing where the data file belongs, every write to it fails.
        QVERIFY(QFile::remove(h.dataFile()));
        QVERIFY(QDir().mkpath(h.dataFile() +
                              QStringLiteral("/blocked"))); // a folder where the file belongs
        h.key(Qt::Key_Delete);
        h.type(QStringLiteral("4:0"));
        // The failed apply reports with the file name and a stop icon, but keeps the typed 4:0 and
        // leaves apply enabled, so nothing typed is lost.
        QVERIFY(!h.window->apply());
        QVERIFY(h.dialogs.messages().last().contains(QStringLiteral("Liga1968.69")));
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QVERIFY(h.window->applyButton()->isEnabled());
        QCOMPARE(h.cell(0), QStringLiteral("4:0"));
        h.dialogs.answers.enqueue(true);
        // Yes on closing tries the write again; it fails again, so the window stays open.
        h.window->reject(); // the write fails again: the window stays open
        QVERIFY(h.window->isVisible());
    }

    // Results reach the shared season only once the file holds them: after a
    // failed apply and "Nein" on closing, season and file are as before.
    void aFailedApplyLeavesTheSeasonAsItWas_data()
    {
        QTest::addColumn<int>("fault");
        // The enum is stored as int in the data column and cast back to WriteFault below.
        QTest::newRow("disk full") << int(WriteFault::SizeLimit);
        QTest::newRow("folder in the way") << int(WriteFault::FolderInTheWay);
    }
    void aFailedApplyLeavesTheSeasonAsItWas()
    {
        QFETCH(int, fault);
        Harness h;
        // Both the season in memory and the file's bytes are captured before any edit, so the test
        // can show that nothing changed.
        const Season before = h.state.season;
        QFile file(h.dataFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        h.key(Qt::Key_Delete);
        h.type(QStringLiteral("4:0"));
        {
            // The holder makes writes to the data file fail only inside this block, which covers
            // the apply and the close.
            WriteFaultHolder holder(WriteFault(fault), h.dataFile());
            QVERIFY(!h.window->apply());
            QCOMPARE(h.state.season, before);
            h.dialogs.answers.enqueue(false); // closing: "Nein"
            h.window->reject();
        }
        QVERIFY(!h.window->isVisible());
        // No on closing discards the edits without writing. Both the season and the file are
        // identical to their state before the test.
        QCOMPARE(h.state.season, before);
        QCOMPARE(h.state.season.result(2, 1), QStringLiteral("1:1"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    // One click on an arrow while results are typed: one question and one
    // step, whatever a held button would do behind the question; after "Ja"
    // the matchday asked for, after a failed write the one with the edits.
    void oneClickOneMatchday_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<int>("shown");
        // shown is the matchday displayed afterwards: 3 after one step down from 4, or 4 when the
        // step is refused or the write fails.
        QTest::newRow("Ja") << int(Dialogs::Answer::Yes) << false << 3;
        QTest::newRow("Nein") << int(Dialogs::Answer::No) << false << 3;
        QTest::newRow("Abbrechen") << int(Dialogs::Answer::Cancel) << false << 4;
        QTest::newRow("Ja, disk full") << int(Dialogs::Answer::Yes) << true << 4;
    }
    void oneClickOneMatchday()
    {
        QFETCH(int, answer);
        QFETCH(bool, diskFull);
        QFETCH(int, shown);
        Harness h;
        const QByteArray before = h.fileBytes();
        h.key(Qt::Key_Delete);
        h.type(QStringLiteral("4:4"));
        QSpinBox* spin = h.window->upDown();
        // what a repeating arrow would request while the question is open
        h.dialogs.whileAsking = [spin] {
            for (int i = 0; i < 3; ++i)
                spin->stepBy(-1);
        };
        h.dialogs.answers << Dialogs::Answer(answer);
        {
            // The size limit lives only while the press is handled, which is when the question is
            // asked and the write attempted. The release that follows runs without it.
            std::unique_ptr<FileSizeLimit> full;
            if (diskFull)
                full = std::make_unique<FileSizeLimit>(16);
            QTest::mousePress(spin, Qt::LeftButton, {}, arrow(spin, QStyle::SC_SpinBoxDown));
        }
        QTest::mouseRelease(spin, Qt::LeftButton, {}, arrow(spin, QStyle::SC_SpinBoxDown));
        // Exactly one question, despite the repeated steps requested during it.
        QCOMPARE(h.dialogs.questions(), QStringList{kAsk});
        QCOMPARE(h.dialogs.messages().size(), diskFull ? 1 : 0);
        QCOMPARE(h.window->shownMatchday(), shown);
        QCOMPARE(spin->value(), shown);
        QVERIFY(
            h.window->heading()->text().startsWith(QStringLiteral("  %1. Spieltag").arg(shown)));
        // Only Yes without a write fault changes the file; every other case must leave its bytes
        // exactly as they were.
        const bool applied = answer == int(Dialogs::Answer::Yes) && !diskFull;
        QCOMPARE(h.onDisk().result(2, 1), applied ? QStringLiteral("4:4") : QStringLiteral("1:1"));
        if (!applied)
            QCOMPARE(h.fileBytes(), before);
        if (answer == int(Dialogs::Answer::Yes) && !diskFull)
            saveShot(*h.window, QStringLiteral("results-entry-after-one-click"));
        // Staying on 4 keeps the typed edits, so apply stays enabled and row 0 still shows 4:4.
        const bool kept = shown == 4;
        QCOMPARE(h.window->applyButton()->isEnabled(), kept);
        if (kept)
            QCOMPARE(h.cell(0), QStringLiteral("4:4"));
    }

    // "Abbrechen" (Escape on the question) keeps the window with the typed
    // results, however the user wanted to leave the matchday; a second
    // Escape too. Then "Ja" writes them.
    void cancelKeepsTheTypedResults_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : {"arrow", "Beenden", "Escape", "close box"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    // Each of the two rounds queues Escape as the answer and leaves the chosen way. Both questions
    // are asked, and each time the window, matchday 4, the typed 3:0 and the file bytes stay as
    // they were.
    void cancelKeepsTheTypedResults()
    {
        QFETCH(QString, how);
        Harness h;
        const QByteArray before = h.fileBytes();
        h.key(Qt::Key_Delete);
        h.type(QStringLiteral("3:0"));
        for (int round = 0; round < 2; ++round) {
            h.dialogs.answers << ScriptedDialogs::escape;
            if (how == QLatin1String("arrow"))
                QTest::mouseClick(h.window->upDown(), Qt::LeftButton, {},
                                  arrow(h.window->upDown(), QStyle::SC_SpinBoxUp));
            else if (how == QLatin1String("Beenden"))
                QTest::mouseClick(h.window->findChild<QPushButton*>(QStringLiteral("cmdBeenden")),
                                  Qt::LeftButton);
            else if (how == QLatin1String("Escape"))
                h.key(Qt::Key_Escape);
            else
                h.window->close();
        }
        QCOMPARE(h.dialogs.questions(), (QStringList{kAsk, kAsk}));
        // The question offers Cancel as a third answer, which is what Escape picks.
        QVERIFY(h.dialogs.shown.first().cancelOffered);
        QVERIFY(h.window->isVisible());
        QCOMPARE(h.window->shownMatchday(), 4);
        QCOMPARE(h.window->upDown()->value(), 4);
        QCOMPARE(h.cell(0), QStringLiteral("3:0"));
        QVERIFY(h.window->applyButton()->isEnabled());
        QCOMPARE(h.fileBytes(), before);
        // A final Yes on closing writes the kept result and hides the window.
        h.dialogs.answers << true;
        h.window->reject();
        QVERIFY(!h.window->isVisible());
        QCOMPARE(h.onDisk().result(2, 1), QStringLiteral("3:0"));
    }

    // The season's last result applied writes the carry-over file, or says
    // that it could not; the season file holds the result either way.
    void theLastResultWritesTheCarryOverFile_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("written") << false;
        QTest::newRow("write fails") << true;
    }
    // Row 1 of matchday 4 is its only open game. Matchdays 5 and 6 are reached by an arrow click
    // after each apply, and each gets two results. Before the final apply no carry-over file may
    // exist; the final apply completes the season.
    void theLastResultWritesTheCarryOverFile()
    {
        QFETCH(bool, writeFails);
        Harness h;
        const QString carryOver = h.dir.filePath(QStringLiteral("Daten/Bestteams1968.69"));
        std::unique_ptr<FolderInTheWay> fault;
        // The folder stands only on the carry-over path, so the season file still gets written and
        // only the carry-over write fails.
        if (writeFails)
            fault = std::make_unique<FolderInTheWay>(carryOver);
        QSpinBox* spin = h.window->upDown();
        h.key(Qt::Key_Down);
        h.enter({QStringLiteral("2:0")}); // matchday 4, then 5 and 6
        for (const QStringList& results : {QStringList{"1:0", "0:0"}, QStringList{"3:1", "0:2"}}) {
            QVERIFY(h.window->apply());
            QVERIFY(h.dialogs.messages().isEmpty());
            if (!writeFails)
                QVERIFY(!QFile::exists(carryOver));
            // The arrow click comes after a successful apply, so the matchday is clean and no
            // question is asked.
            QTest::mouseClick(spin, Qt::LeftButton, {}, arrow(spin, QStyle::SC_SpinBoxUp));
            h.enter(results);
        }
        QVERIFY(h.window->apply());
        const Season disk = h.onDisk();
        // 0:2 for 2 against 4 is the last result typed, on matchday 6.
        QCOMPARE(disk.result(2, 4), QStringLiteral("0:2"));
        QVERIFY(isSeasonComplete(disk));
        if (writeFails) {
            QCOMPARE(h.dialogs.messages().size(), 1);
            QVERIFY(h.dialogs.messages().first().contains(QStringLiteral("Bestteams1968.69")));
            QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
            return;
        }
        QVERIFY(h.dialogs.messages().isEmpty());
        QFile written(carryOver);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file must hold exactly the bytes built from the clubs that stay, taken from the
        // season as read back.
        QCOMPARE(written.readAll(), carryOverBytes(stayingClubs(disk)));
    }
};

QTEST_MAIN(TestResultsEntryQuestions)
#include "tst_resultsentryquestions.moc"
