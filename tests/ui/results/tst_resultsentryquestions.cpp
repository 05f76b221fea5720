#include "ResultsEntryHarness.h"

#include "common/WriteFaults.h"

#include <QLabel>
#include <QPushButton>

using namespace torvio;

// Results entry before typed results could be lost: the question about them
// on stepping and closing, what each answer does, failed writes.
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
        QVERIFY(QFile::remove(h.dataFile()));
        QVERIFY(QDir().mkpath(h.dataFile() +
                              QStringLiteral("/blocked"))); // a folder where the file belongs
        h.key(Qt::Key_Delete);
        h.type(QStringLiteral("4:0"));
        QVERIFY(!h.window->apply());
        QVERIFY(h.dialogs.messages().last().contains(QStringLiteral("Liga1968.69")));
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QVERIFY(h.window->applyButton()->isEnabled());
        QCOMPARE(h.cell(0), QStringLiteral("4:0"));
        h.dialogs.answers.enqueue(true);
        h.window->reject(); // the write fails again: the window stays open
        QVERIFY(h.window->isVisible());
    }

    // Results reach the shared season only once the file holds them: after a
    // failed apply and "Nein" on closing, season and file are as before.
    void aFailedApplyLeavesTheSeasonAsItWas_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("disk full") << int(WriteFault::SizeLimit);
        QTest::newRow("folder in the way") << int(WriteFault::FolderInTheWay);
    }
    void aFailedApplyLeavesTheSeasonAsItWas()
    {
        QFETCH(int, fault);
        Harness h;
        const Season before = h.state.season;
        QFile file(h.dataFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        h.key(Qt::Key_Delete);
        h.type(QStringLiteral("4:0"));
        {
            WriteFaultHolder holder(WriteFault(fault), h.dataFile());
            QVERIFY(!h.window->apply());
            QCOMPARE(h.state.season, before);
            h.dialogs.answers.enqueue(false); // closing: "Nein"
            h.window->reject();
        }
        QVERIFY(!h.window->isVisible());
        QCOMPARE(h.state.season, before);
        QCOMPARE(h.state.season.result(2, 1), QStringLiteral("1:1"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

};

QTEST_MAIN(TestResultsEntryQuestions)
#include "tst_resultsentryquestions.moc"
