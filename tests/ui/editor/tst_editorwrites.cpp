#include "common/WriteFaults.h"
#include "EditorHarness.h"

#include "text/Windows1252.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/NotesTab.h"

#include <QTextEdit>

using namespace torvio;

// What the season editor writes: a failed write keeps the window open with
// every edit and the old file whole; what is written is what was typed.

class TestEditorWrites : public QObject
{
    Q_OBJECT
private slots:
    // A write that fails keeps the window open with every edit; the old file
    // stays whole, and applying again once the fault is gone writes the edits.
    void aFailedWriteKeepsTheWindowOpen_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("disk full") << int(WriteFault::SizeLimit);
        QTest::newRow("folder in the way") << int(WriteFault::FolderInTheWay);
    }
    void aFailedWriteKeepsTheWindowOpen()
    {
        QFETCH(int, fault);
        EditorHarness h;
        const QString file = h.data(QStringLiteral("Liga2009.10"));
        const QByteArray before = h.bytes(QStringLiteral("Liga2009.10"));
        h.markChampion(2);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        h.dialogs.shown.clear();
        {
            WriteFaultHolder holder(WriteFault(fault), file);
            h.dialogs.answers << true; // apply
            h.click(h.child("cmdBeenden"));
        }
        QVERIFY(h.editor->isVisible());
        QCOMPARE(h.dialogs.questions(),
                 QStringList{EditorTexts::askApply}); // the notes question waits
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QVERIFY(h.dialogs.shown.last().text.contains(QStringLiteral("Liga2009.10")));
        QVERIFY(h.editor->hasChanges());
        QVERIFY(h.editor->applyButton()->isEnabled());
        QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItem(1)->text(4), QStringLiteral("M"));
        QCOMPARE(h.bytes(QStringLiteral("Liga2009.10")), before);
        QCOMPARE(QDir(h.data(QString())).entryList(QDir::Files).size(),
                 3); // no leftover temporary file

        h.dialogs.answers << true << false; // apply; notes: No
        h.click(h.child("cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(h.onDisk().team(2).marker, QStringLiteral("M"));
    }

    // The notes too: when they cannot be saved on closing, the window stays.
    void aFailedNotesSaveKeepsTheWindowOpen()
    {
        EditorHarness h(SeasonEditor::Notes);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        {
            FolderInTheWay folder(h.data(QStringLiteral("Info2009.10")));
            h.dialogs.answers << true; // save the notes
            h.click(h.child("cmdBeenden"));
            QVERIFY(h.editor->isVisible());
            QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        }
        h.dialogs.answers << true;
        h.click(h.child("cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QVERIFY(h.bytes(QStringLiteral("Info2009.10")).contains("Notiz"));
    }

    // Typed without Enter, the header fields are checked on apply with the
    // rules Enter applies; a refused field keeps the file as it was.
    void applyChecksTheHeader_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: applied
        QTest::newRow("9 points") << "txtPunktefuerSieg"
                                  << "9" << EditorTexts::badPoints;
        QTest::newRow("no points") << "txtPunktefuerSieg"
                                   << "" << EditorTexts::badPoints;
        QTest::newRow("0 relegated") << "txtAbsteiger"
                                     << "0" << EditorTexts::badRelegated;
        QTest::newRow("7 relegated") << "txtAbsteiger"
                                     << "7" << EditorTexts::badRelegated;
        QTest::newRow("2 points") << "txtPunktefuerSieg"
                                  << "2" << QString();
        QTest::newRow("4 relegated") << "txtAbsteiger"
                                     << "4" << QString();
    }
    void applyChecksTheHeader()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        EditorHarness h;
        const QString file = h.data(QStringLiteral("Liga2009.10"));
        const QByteArray before = h.bytes(QStringLiteral("Liga2009.10"));
        auto* box = h.editor->findChild<QLineEdit*>(field);
        h.dialogs.shown.clear();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
        QVERIFY(h.editor->applyButton()->isEnabled());
        h.click(h.editor->applyButton());
        if (message.isEmpty()) {
            QVERIFY(h.dialogs.messages().isEmpty());
            const Season saved = h.onDisk();
            QCOMPARE(field == QLatin1String("txtAbsteiger") ? saved.relegatedCount
                                                            : saved.pointsPerWin,
                     text.toInt());
            QVERIFY(!h.editor->hasChanges());
            return;
        }
        QCOMPARE(h.dialogs.messages(), QStringList{message});
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 128, 128));
        QCOMPARE(h.bytes(QStringLiteral("Liga2009.10")), before);
        QVERIFY(h.editor->hasChanges());
    }

    // A typed club name that Windows-1252 cannot hold is refused with the
    // characters named and the nearest spelling offered; the file gets the
    // name as finally typed, never a '?'. A short name in use or a quote is
    // refused by the register's rules, a short name typed in small letters
    // is taken in capitals.
    void clubNamesFitTheSeasonFile_data()
    {
        QTest::addColumn<QStringList>("inputs"); // the input boxes in turn
        QTest::addColumn<QStringList>(
            "refused"); // messages after "Bitte zunächst Vereinsnamen erfassen"
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("long name")
            << QStringList{"Łódź Sport", "Lódz Sport", "LODZ"}
            << QStringList{EditorTexts::notInCodePage({"Ł", "ź"}, "Lódz Sport")} << "Lódz Sport"
            << "LODZ";
        QTest::newRow("short name")
            << QStringList{"Widzew", "ŁKS", "lks"}
            << QStringList{EditorTexts::notInCodePage({"Ł"}, "LKS")} << "Widzew"
            << "LKS";
        QTest::newRow("no spelling to offer")
            << QStringList{"Klub ☺", "Klub", "KLUB"}
            << QStringList{EditorTexts::notInCodePage({"☺"}, QString())} << "Klub"
            << "KLUB";
        // The register's rules hold here as for the import's new clubs.
        QTest::newRow("a short name in use")
            << QStringList{"Neuer Klub", "fck"}
            << QStringList{" Den Kurznamen „FCK“ hat schon 1. FC Kaiserslautern. "} << QString()
            << QString();
        QTest::newRow("a quote in the name")
            << QStringList{"Klub \"Nord\"", "KN"}
            << QStringList{" „Klub \"Nord\"“ enthält ein Anführungszeichen oder einen "
                           "Zeilenwechsel, die das Vereinsregister nicht halten kann. "}
            << QString() << QString();
        QTest::newRow("cancelled after the message")
            << QStringList{"Łódź"} << QStringList{EditorTexts::notInCodePage({"Ł", "ź"}, "Lódz")}
            << QString() << QString();
    }
    void clubNamesFitTheSeasonFile()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, refused);
        QFETCH(QString, longName);
        QFETCH(QString, shortName);
        EditorHarness h;
        h.newSeason(QStringLiteral("2010"));
        h.addClubs({QStringLiteral("FCK")});
        h.dialogs.shown.clear();
        h.dialogs.inputs.append(inputs);
        h.addClubs({QStringLiteral("NEU")});
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::enterNameFirst} + refused);
        if (longName.isEmpty()) {
            QCOMPARE(h.editor->teamsTab()
                         ->registerList()
                         ->findItems(QStringLiteral("NEU"), Qt::MatchExactly)
                         .size(),
                     1);
            return;
        }
        h.addClubs({shortName});
        QTreeWidget* list = h.editor->teamsTab()->seasonList();
        QCOMPARE(list->topLevelItem(17)->text(1), longName);
        h.click(h.editor->teamsTab()->confirmButton());
        h.clickClubs(h.editor->pairingTab(), h.range(1, 18));
        h.editor->pairingTab()->pickDate(QDate(2010, 8, 20));
        h.click(h.editor->applyButton());
        const QByteArray bytes = h.bytes(QStringLiteral("liga2010.11"));
        QVERIFY(bytes.contains(
            encodeWindows1252(QStringLiteral("\"%1\",\"%2\"").arg(shortName, longName))));
        QVERIFY(!bytes.contains('?'));
        QCOMPARE(h.onDisk(QStringLiteral("liga2010.11")).team(18).longName, longName);
    }
};

QTEST_MAIN(TestEditorWrites)
#include "tst_editorwrites.moc"
