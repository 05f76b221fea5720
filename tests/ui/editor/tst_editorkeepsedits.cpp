#include "common/Shots.h"
#include "common/WriteFaults.h"
#include "EditorHarness.h"

#include "season/SeasonFileReader.h"
#include "season/SeasonStore.h"
#include "text/Windows1252.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/NotesTab.h"
#include "ui/editor/PairingTab.h"
#include "ui/editor/TeamsTab.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace torvio;

// No key, no failed write and no stale state of the season editor loses or
// corrupts an edit. Every test drives the window and reads the file back.

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Season onDisk(const EditorHarness& h, const QString& name = QStringLiteral("Liga2009.10"))
{
    const auto season = SeasonFileReader().readFile(h.state.dataFolder.find(name));
    if (!season)
        qFatal("%s", qPrintable(season.error().toString()));
    return *season;
}

QList<ScriptedDialogs::Shown> questions(const EditorHarness& h)
{
    QList<ScriptedDialogs::Shown> out;
    for (const auto& s : h.dialogs.shown)
        if (s.kind == QLatin1String("question"))
            out << s;
    return out;
}

QStringList questionTexts(const EditorHarness& h)
{
    QStringList out;
    for (const auto& q : questions(h))
        out << q.text;
    return out;
}

template <typename W = QPushButton> W* child(const EditorHarness& h, const char* name)
{
    return h.editor->findChild<W*>(QLatin1String(name));
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// Marks team i of the season list as champion with the button.
void markChampion(EditorHarness& h, int team)
{
    QTreeWidget* list = h.editor->teamsTab()->seasonList();
    list->setCurrentItem(list->topLevelItem(team - 1));
    click(child(h, "cmdMeisterMark"));
}

void clickClubs(PairingTab* tab, const QList<int>& teams)
{
    QTreeWidget* list = tab->clubList();
    for (int t : teams) {
        QTreeWidgetItem* item = list->topLevelItem(t - 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
}

void clickCell(QTableWidget* grid, int row, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, column)).center());
}

// Opens the calendar with its button and clicks the day.
void pickDateWithCalendar(EditorHarness& h, const QDate& date)
{
    click(child<QToolButton>(h, "cmdKalender"));
    QCalendarWidget* calendar = h.editor->pairingTab()->calendar();
    QVERIFY(calendar->isVisible());
    calendar->setCurrentPage(date.year(), date.month());
    calendar->setSelectedDate(date);
    auto* view = calendar->findChild<QTableView*>();
    QVERIFY(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->currentIndex()).center());
}

// "Neue Saison" with a start year without a file and a complete header: the
// clubs of the carry-over file are proposed.
void startSeason2010(EditorHarness& h)
{
    click(child(h, "cmdNeueSaison"));
    h.enter(h.editor->startYearField(), QStringLiteral("2010"));
    h.enter(h.editor->teamCountField(), QStringLiteral("18"));
    h.enter(h.editor->pointsField(), QStringLiteral("3"));
    h.enter(h.editor->relegatedField(), QStringLiteral("2"));
}

void addClub(EditorHarness& h, const QString& shortName)
{
    QTreeWidget* reg = h.editor->teamsTab()->registerList();
    for (int i = 0; i < reg->topLevelItemCount(); ++i)
        if (reg->topLevelItem(i)->text(1) == shortName)
            reg->setCurrentItem(reg->topLevelItem(i));
    click(child<QToolButton>(h, "cmdAll2Akt"));
}

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

} // namespace

class TestEditorKeepsEdits : public QObject
{
    Q_OBJECT
private slots:
    // Escape, wherever the focus is, asks what "Beenden" asks, in its order,
    // and applies on Yes.
    void escapeActsLikeBeenden_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("widget");
        QTest::newRow("club list") << int(SeasonEditor::Teams) << "lvSaisonTeams";
        QTest::newRow("header field") << int(SeasonEditor::Teams) << "txtAbsteiger";
        QTest::newRow("pairing grid") << int(SeasonEditor::Pairings) << "grdSpieltagText";
        QTest::newRow("pairing clubs") << int(SeasonEditor::Pairings) << "lvTeams";
        QTest::newRow("notes") << int(SeasonEditor::Notes) << "rtfPinboard";
    }
    void escapeActsLikeBeenden()
    {
        QFETCH(int, tab);
        QFETCH(QString, widget);
        EditorHarness h;
        QApplication::setActiveWindow(h.editor.get());
        markChampion(h, 2);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        h.editor->tabs()->setCurrentIndex(tab);
        auto* target = h.editor->findChild<QWidget*>(widget);
        QVERIFY(target);
        target->setFocus();
        h.dialogs.shown.clear();
        h.dialogs.answers << true << false; // apply: Yes; save the notes: No
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(questionTexts(h), (QStringList{EditorTexts::askApply, EditorTexts::askSaveNotes}));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(onDisk(h).team(2).marker, QStringLiteral("M"));
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2009.10"));
    }

    // Enter in lists, grids and fields presses no button: the mode stays and
    // the edit is still there to apply.
    void enterPressesNoButton()
    {
        EditorHarness h;
        QApplication::setActiveWindow(h.editor.get());
        markChampion(h, 2);
        const struct
        {
            int tab;
            const char* widget;
        } places[] = {{SeasonEditor::Teams, "lvSaisonTeams"},
                      {SeasonEditor::Teams, "txtPunktefuerSieg"},
                      {SeasonEditor::Pairings, "lvTeams"},
                      {SeasonEditor::Pairings, "grdSpieltagText"},
                      {SeasonEditor::Pairings, "txtSpieltag"}};
        for (const auto& place : places) {
            h.editor->tabs()->setCurrentIndex(place.tab);
            auto* w = child<QWidget>(h, place.widget);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QVERIFY2(h.editor->isVisible(), place.widget);
            QCOMPARE(h.editor->mode(), SeasonEditor::Mode::Edit);
        }
        for (QPushButton* b : h.editor->findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
        QCOMPARE(h.editor->startYearField()->text(), QStringLiteral("2009"));
        QVERIFY(h.editor->applyButton()->isEnabled());
        QVERIFY(questions(h).isEmpty());
        h.dialogs.answers << true;
        click(child(h, "cmdBeenden"));
        QCOMPARE(questionTexts(h), QStringList{EditorTexts::askApply});
        QCOMPARE(onDisk(h).team(2).marker, QStringLiteral("M"));
    }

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
        const QByteArray before = bytesOf(file);
        markChampion(h, 2);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        h.dialogs.shown.clear();
        {
            WriteFaultHolder holder(WriteFault(fault), file);
            h.dialogs.answers << true; // apply
            click(child(h, "cmdBeenden"));
        }
        QVERIFY(h.editor->isVisible());
        QCOMPARE(questionTexts(h), QStringList{EditorTexts::askApply}); // the notes question waits
        QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        QVERIFY(h.dialogs.shown.last().text.contains(QStringLiteral("Liga2009.10")));
        QVERIFY(h.editor->hasChanges());
        QVERIFY(h.editor->applyButton()->isEnabled());
        QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItem(1)->text(4), QStringLiteral("M"));
        QCOMPARE(bytesOf(file), before);
        QCOMPARE(QDir(h.data(QString())).entryList(QDir::Files).size(),
                 3); // no leftover temporary file

        h.dialogs.answers << true << false; // apply; notes: No
        click(child(h, "cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(onDisk(h).team(2).marker, QStringLiteral("M"));
    }

    // The notes too: when they cannot be saved on closing, the window stays.
    void aFailedNotesSaveKeepsTheWindowOpen()
    {
        EditorHarness h(SeasonEditor::Notes);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        {
            FolderInTheWay folder(h.data(QStringLiteral("Info2009.10")));
            h.dialogs.answers << true; // save the notes
            click(child(h, "cmdBeenden"));
            QVERIFY(h.editor->isVisible());
            QCOMPARE(h.dialogs.shown.last().icon, MessageIcon::Stop);
        }
        h.dialogs.answers << true;
        click(child(h, "cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QVERIFY(bytesOf(h.data(QStringLiteral("Info2009.10"))).contains("Notiz"));
    }

    // The changed state is the editor's own: a matchday that cannot be applied
    // (no date) does not hide an edit from the closing question, which says
    // why and offers to stay.
    void anUnreadyMatchdayStillAsks_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("No stays, then apply") << false;
        QTest::newRow("Yes discards") << true;
    }
    void anUnreadyMatchdayStillAsks()
    {
        QFETCH(bool, discard);
        EditorHarness h;
        h.editor.reset();
        h.state.season.setMatchdayDate(3, QStringLiteral("Datum"));
        QVERIFY(saveSeason(h.state.dataFolder, h.state.season).ok());
        const QByteArray before = bytesOf(h.data(QStringLiteral("Liga2009.10")));
        h.open(SeasonEditor::Teams);
        h.dialogs.shown.clear();

        markChampion(h, 2);
        QVERIFY(h.editor->applyButton()->isEnabled());
        h.editor->tabs()->setCurrentIndex(SeasonEditor::Pairings);
        click(child<QToolButton>(h, "imgSptVor"));
        click(child<QToolButton>(h, "imgSptVor"));
        QCOMPARE(h.editor->pairingTab()->shownMatchday(), 3);
        QVERIFY(!h.editor->applyButton()->isEnabled());
        QVERIFY(h.editor->hasChanges());

        h.dialogs.answers << discard;
        click(child(h, "cmdBeenden"));
        const auto asked = questions(h);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, EditorTexts::cannotApply(EditorTexts::noDate(3)));
        QCOMPARE(asked[0].icon, MessageIcon::Exclamation);
        QVERIFY(!asked[0].yesPreselected);
        QCOMPARE(h.editor->isVisible(), !discard);
        if (discard) {
            QCOMPARE(bytesOf(h.data(QStringLiteral("Liga2009.10"))), before);
            return;
        }
        click(child<QToolButton>(h, "imgSptRueck"));
        QVERIFY(h.editor->applyButton()->isEnabled());
        h.dialogs.answers << true;
        click(child(h, "cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(onDisk(h).team(2).marker, QStringLiteral("M"));
    }

    // The close box asks about the edits too (and the notes), but keeps the
    // season name, so that the main window goes on with the season worked on.
    void theCloseBoxAsksToo()
    {
        EditorHarness h;
        click(child(h, "cmdNeueSaison"));
        h.enter(h.editor->startYearField(), QStringLiteral("2008")); // no such file: a new season
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("liga2008.09"));
        h.dialogs.shown.clear();
        h.dialogs.answers << false;
        QVERIFY(!h.editor->close()); // No: stay
        QCOMPARE(questionTexts(h),
                 QStringList{EditorTexts::cannotApply(EditorTexts::headerIncomplete)});
        QVERIFY(h.editor->isVisible());
        h.dialogs.answers << true; // discard
        QVERIFY(h.editor->close());
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("liga2008.09"));
    }

    // "Neue Saison" would replace the season: unapplied edits are asked for first.
    void newSeasonAsksAboutEdits()
    {
        EditorHarness h;
        markChampion(h, 2);
        h.dialogs.shown.clear();
        h.dialogs.answers << true;
        click(child(h, "cmdNeueSaison"));
        QCOMPARE(questionTexts(h), QStringList{EditorTexts::askApply});
        QCOMPARE(onDisk(h).team(2).marker, QStringLiteral("M"));
        QCOMPARE(h.editor->mode(), SeasonEditor::Mode::New);
    }

    // A typed club name that Windows-1252 cannot hold is refused with the
    // characters named and the nearest spelling offered; the file gets the
    // name as finally typed, never a '?'.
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
            << QStringList{"Widzew", "ŁKS", "LKS"}
            << QStringList{EditorTexts::notInCodePage({"Ł"}, "LKS")} << "Widzew"
            << "LKS";
        QTest::newRow("no spelling to offer")
            << QStringList{"Klub ☺", "Klub", "KLUB"}
            << QStringList{EditorTexts::notInCodePage({"☺"}, QString())} << "Klub"
            << "KLUB";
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
        startSeason2010(h);
        addClub(h, QStringLiteral("FCK"));
        h.dialogs.shown.clear();
        h.dialogs.inputs.append(inputs);
        addClub(h, QStringLiteral("NEU"));
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::enterNameFirst} + refused);
        if (longName.isEmpty()) {
            QCOMPARE(h.editor->teamsTab()
                         ->registerList()
                         ->findItems(QStringLiteral("NEU"), Qt::MatchExactly)
                         .size(),
                     1);
            return;
        }
        addClub(h, shortName);
        QTreeWidget* list = h.editor->teamsTab()->seasonList();
        QCOMPARE(list->topLevelItem(17)->text(1), longName);
        click(h.editor->teamsTab()->confirmButton());
        clickClubs(h.editor->pairingTab(), range(1, 18));
        h.editor->pairingTab()->pickDate(QDate(2010, 8, 20));
        click(h.editor->applyButton());
        const QByteArray bytes = bytesOf(h.data(QStringLiteral("liga2010.11")));
        QVERIFY(bytes.contains(
            encodeWindows1252(QStringLiteral("\"%1\",\"%2\"").arg(shortName, longName))));
        QVERIFY(!bytes.contains('?'));
        QCOMPARE(onDisk(h, QStringLiteral("liga2010.11")).team(18).longName, longName);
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
        const QByteArray before = bytesOf(file);
        auto* box = h.editor->findChild<QLineEdit*>(field);
        h.dialogs.shown.clear();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QCOMPARE(box->text(), text);
        QVERIFY(h.editor->applyButton()->isEnabled());
        click(h.editor->applyButton());
        if (message.isEmpty()) {
            QVERIFY(h.dialogs.messages().isEmpty());
            const Season saved = onDisk(h);
            QCOMPARE(field == QLatin1String("txtAbsteiger") ? saved.relegatedCount
                                                            : saved.pointsPerWin,
                     text.toInt());
            QVERIFY(!h.editor->hasChanges());
            return;
        }
        QCOMPARE(h.dialogs.messages(), QStringList{message});
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 128, 128));
        QCOMPARE(bytesOf(file), before);
        QVERIFY(h.editor->hasChanges());
    }

    // Overwriting an existing season file is asked with the exclamation icon
    // and No preselected, so Enter keeps the file.
    void overwritingPreselectsNo()
    {
        EditorHarness h;
        h.dialogs.answers << false << false;
        click(child(h, "cmdNeueSaison"));
        h.enter(h.editor->startYearField(), QStringLiteral("2009"));
        const auto asked = questions(h);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].icon, MessageIcon::Exclamation);
        QCOMPARE(asked[1].text, EditorTexts::reallyOverwrite(QStringLiteral("liga2009.10")));
        QCOMPARE(asked[1].icon, MessageIcon::Exclamation);
        QVERIFY(!asked[1].yesPreselected);

        // The real message box: Enter answers No.
        QtDialogs real;
        bool noIsDefault = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!real.question(h.editor.get(), asked[1].text, MessageIcon::Exclamation, false));
        QVERIFY(noIsDefault);
        QCOMPARE(icon, QMessageBox::Warning);
    }

    // Picking a date leaves the pairing cursor where the user put it; a club
    // that is overwritten in its slot loses its check mark.
    void theCursorStaysAfterADate()
    {
        EditorHarness h;
        QApplication::setActiveWindow(h.editor.get());
        startSeason2010(h);
        addClub(h, QStringLiteral("FCK"));
        addClub(h, QStringLiteral("STP"));
        click(h.editor->teamsTab()->confirmButton());
        PairingTab* pairing = h.editor->pairingTab();
        QTreeWidget* clubs = pairing->clubList();
        clickClubs(pairing, {1, 2, 3, 4});
        QCOMPARE(pairing->cursorRow(), 3);
        pickDateWithCalendar(h, QDate(2010, 8, 20));
        QCOMPARE(pairing->dateBox()->text(), QStringLiteral("20.08.2010"));
        QVERIFY(!pairing->calendar()->isVisible());
        QCOMPARE(pairing->cursorRow(), 3);
        QCOMPARE(pairing->cursorColumn(), 0);
        saveShot(*h.editor, QStringLiteral("editor-pairing-cursor"));
        h.dialogs.shown.clear();
        clickClubs(pairing, {5});
        QCOMPARE(pairing->grid()->item(0, 0)->text(), h.state.season.team(1).longName);
        QCOMPARE(pairing->grid()->item(2, 0)->text(), h.state.season.team(5).longName);
        // a chosen slot is overwritten, and its club is free again
        clickCell(pairing->grid(), 1, 1); // match 2, away: club 4
        clickClubs(pairing, {6});
        QCOMPARE(pairing->grid()->item(1, 1)->text(), h.state.season.team(6).longName);
        QCOMPARE(clubs->topLevelItem(3)->checkState(0), Qt::Unchecked);
        QCOMPARE(clubs->topLevelItem(5)->checkState(0), Qt::Checked);
        clickClubs(pairing,
                   {4}); // free again: the cursor moved on to match 3, home, where club 5 stood
        QVERIFY(h.dialogs.messages().isEmpty());
        QCOMPARE(pairing->grid()->item(2, 0)->text(), h.state.season.team(4).longName);
        QCOMPARE(clubs->topLevelItem(4)->checkState(0), Qt::Unchecked);
    }
};

QTEST_MAIN(TestEditorKeepsEdits)
#include "tst_editorkeepsedits.moc"
