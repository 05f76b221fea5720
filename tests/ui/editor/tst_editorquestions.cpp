#include "EditorHarness.h"

#include "common/Shots.h"

#include "ui/editor/EditorTexts.h"
#include "ui/editor/NotesTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

using namespace torvio;

// Every question before edits could be lost: which is asked when, what each
// answer does to the window and the files, and that "Abbrechen" (Escape)
// always leads back to the editor as it was.

namespace {

using Answer = Dialogs::Answer;

// The four ways to leave the season on show.
void leave(EditorHarness& h, const QString& how)
{
    if (how == QLatin1String("Beenden"))
        h.click(h.child("cmdBeenden"));
    else if (how == QLatin1String("close box"))
        h.editor->close();
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(h.editor->teamsTab()->seasonList(), Qt::Key_Escape);
    else
        h.click(h.child("cmdNeueSaison"));
}

} // namespace

class TestEditorQuestions : public QObject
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
        h.markChampion(2);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        h.editor->tabs()->setCurrentIndex(tab);
        auto* target = h.editor->findChild<QWidget*>(widget);
        QVERIFY(target);
        target->setFocus();
        h.dialogs.shown.clear();
        h.dialogs.answers << true << false; // apply: Yes; save the notes: No
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(h.dialogs.questions(),
                 (QStringList{EditorTexts::askApply, EditorTexts::askSaveNotes}));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(h.onDisk().team(2).marker, QStringLiteral("M"));
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("Liga2009.10"));
    }

    // Enter in lists, grids and fields presses no button: the mode stays and
    // the edit is still there to apply.
    void enterPressesNoButton()
    {
        EditorHarness h;
        QApplication::setActiveWindow(h.editor.get());
        h.markChampion(2);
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
            auto* w = h.child<QWidget>(place.widget);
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
        QVERIFY(h.questions().isEmpty());
        h.dialogs.answers << true;
        h.click(h.child("cmdBeenden"));
        QCOMPARE(h.dialogs.questions(), QStringList{EditorTexts::askApply});
        QCOMPARE(h.onDisk().team(2).marker, QStringLiteral("M"));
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
        const QByteArray before = h.bytes(QStringLiteral("Liga2009.10"));
        h.open(SeasonEditor::Teams);
        h.dialogs.shown.clear();

        h.markChampion(2);
        QVERIFY(h.editor->applyButton()->isEnabled());
        h.editor->tabs()->setCurrentIndex(SeasonEditor::Pairings);
        h.click(h.child<QToolButton>("imgSptVor"));
        h.click(h.child<QToolButton>("imgSptVor"));
        QCOMPARE(h.editor->pairingTab()->shownMatchday(), 3);
        QVERIFY(!h.editor->applyButton()->isEnabled());
        QVERIFY(h.editor->hasChanges());

        h.dialogs.answers << discard;
        h.click(h.child("cmdBeenden"));
        const auto asked = h.questions();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, EditorTexts::cannotApply(EditorTexts::noDate(3)));
        QCOMPARE(asked[0].icon, MessageIcon::Exclamation);
        QVERIFY(!asked[0].yesPreselected);
        QCOMPARE(h.editor->isVisible(), !discard);
        if (discard) {
            QCOMPARE(h.bytes(QStringLiteral("Liga2009.10")), before);
            return;
        }
        h.click(h.child<QToolButton>("imgSptRueck"));
        QVERIFY(h.editor->applyButton()->isEnabled());
        h.dialogs.answers << true;
        h.click(h.child("cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(h.onDisk().team(2).marker, QStringLiteral("M"));
    }

    // The close box asks about the edits too (and the notes), but keeps the
    // season name, so that the main window goes on with the season worked on.
    void theCloseBoxAsksToo()
    {
        EditorHarness h;
        h.click(h.child("cmdNeueSaison"));
        h.enter(h.editor->startYearField(), QStringLiteral("2008")); // no such file: a new season
        QCOMPARE(h.state.season.seasonFileName, QStringLiteral("liga2008.09"));
        h.dialogs.shown.clear();
        h.dialogs.answers << false;
        QVERIFY(!h.editor->close()); // No: stay
        QCOMPARE(h.dialogs.questions(),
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
        h.markChampion(2);
        h.dialogs.shown.clear();
        h.dialogs.answers << true;
        h.click(h.child("cmdNeueSaison"));
        QCOMPARE(h.dialogs.questions(), QStringList{EditorTexts::askApply});
        QCOMPARE(h.onDisk().team(2).marker, QStringLiteral("M"));
        QCOMPARE(h.editor->mode(), SeasonEditor::Mode::New);
    }

    // Overwriting an existing season file is asked with the exclamation icon
    // and No preselected, so Enter keeps the file.
    void overwritingPreselectsNo()
    {
        EditorHarness h;
        h.dialogs.answers << false << false;
        h.click(h.child("cmdNeueSaison"));
        h.enter(h.editor->startYearField(), QStringLiteral("2009"));
        const auto asked = h.questions();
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

    // "Abbrechen" (Escape on the question) leaves the editor as it was with
    // every edit, on whichever question and whatever way the season is left;
    // a second Escape is "Abbrechen" again, never "Nein". "Nein" to the edits
    // drops nothing while the notes question is cancelled.
    void cancelKeepsEveryEdit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("notesQuestion"); // "Nein" to the edits, Escape to the notes
        for (const char* how : {"Beenden", "close box", "Escape", "Neue Saison"}) {
            QTest::addRow("%s, edits question", how) << QString::fromLatin1(how) << false;
            QTest::addRow("%s, notes question", how) << QString::fromLatin1(how) << true;
        }
    }
    void cancelKeepsEveryEdit()
    {
        QFETCH(QString, how);
        QFETCH(bool, notesQuestion);
        EditorHarness h;
        QApplication::setActiveWindow(h.editor.get());
        const QByteArray before = h.bytes(QStringLiteral("Liga2009.10"));
        h.markChampion(2);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("Notiz"));
        h.dialogs.shown.clear();
        QStringList asked;
        for (int round = 0; round < 2; ++round) {
            if (notesQuestion)
                h.dialogs.answers << false;
            h.dialogs.answers << ScriptedDialogs::escape;
            leave(h, how);
            asked << EditorTexts::askApply;
            if (notesQuestion)
                asked << EditorTexts::askSaveNotes;
        }
        QCOMPARE(h.dialogs.questions(), asked);
        for (const auto& q : h.questions())
            QVERIFY(q.cancelOffered);
        QVERIFY(h.editor->isVisible());
        QCOMPARE(h.editor->mode(), SeasonEditor::Mode::Edit);
        QCOMPARE(h.editor->seasonLabel()->text(), QStringLiteral("2009.10"));
        QVERIFY(h.editor->hasChanges());
        QVERIFY(h.editor->applyButton()->isEnabled());
        QCOMPARE(h.editor->teamsTab()->seasonList()->topLevelItem(1)->text(4), QStringLiteral("M"));
        QCOMPARE(h.editor->notesTab()->text()->toPlainText(), QStringLiteral("Notiz"));
        QVERIFY(h.editor->notesTab()->hasChanges());
        QCOMPARE(h.bytes(QStringLiteral("Liga2009.10")), before);
        QVERIFY(!QFile::exists(h.data(QStringLiteral("Info2009.10"))));

        // and the edits still go where they belong
        h.dialogs.answers << true << true;
        h.click(h.child("cmdBeenden"));
        QVERIFY(!h.editor->isVisible());
        QCOMPARE(h.onDisk().team(2).marker, QStringLiteral("M"));
        QVERIFY(h.bytes(QStringLiteral("Info2009.10")).contains("Notiz"));
    }

    // Notes typed for one season are asked about before another season is
    // taken up, and never shown with (or saved into) another season.
    void notesBelongToTheirSeason_data()
    {
        QTest::addColumn<int>("answer");        // to the notes question on "Neue Saison"
        QTest::addColumn<QString>("notes2008"); // empty: 2008/09 has no notes file
        QTest::newRow("Ja saves them, 2008/09 has notes") << int(Answer::Yes) << "Chronik 2008";
        QTest::newRow("Nein drops them, 2008/09 has none") << int(Answer::No) << "";
        QTest::newRow("Ja saves them, 2008/09 has none") << int(Answer::Yes) << "";
        QTest::newRow("Abbrechen stays") << int(Answer::Cancel) << "";
    }
    void notesBelongToTheirSeason()
    {
        QFETCH(int, answer);
        QFETCH(QString, notes2008);
        EditorHarness h(SeasonEditor::Notes);
        QFile::copy(QStringLiteral(TORVIO_DATA "/Daten/Liga2008.09"),
                    h.data(QStringLiteral("Liga2008.09")));
        if (!notes2008.isEmpty()) {
            QFile info(h.data(QStringLiteral("Info2008.09")));
            QVERIFY(info.open(QIODevice::WriteOnly));
            info.write("{\\rtf1\\ansi " + notes2008.toLatin1() + "\\par}\r\n");
        }
        const QByteArray notesBefore = h.bytes(QStringLiteral("Info2008.09"));
        QTextEdit* notes = h.editor->notesTab()->text();
        QTest::keyClicks(notes, QStringLiteral("Notizen 2009"));
        h.dialogs.shown.clear();
        h.dialogs.answers << Answer(answer) << true; // the notes; load the existing file
        h.newSeason(QStringLiteral("2008"));
        QCOMPARE(h.dialogs.questions().first(), EditorTexts::askSaveNotes);
        QCOMPARE(QFile::exists(h.data(QStringLiteral("Info2009.10"))), answer == int(Answer::Yes));
        if (answer == int(Answer::Cancel)) {
            QCOMPARE(h.dialogs.questions().size(), 1);
            QCOMPARE(h.editor->mode(), SeasonEditor::Mode::Edit);
            QCOMPARE(h.editor->seasonLabel()->text(), QStringLiteral("2009.10"));
            QCOMPARE(notes->toPlainText(), QStringLiteral("Notizen 2009"));
            QVERIFY(h.editor->notesTab()->hasChanges());
            return;
        }
        if (answer == int(Answer::Yes))
            QVERIFY(h.bytes(QStringLiteral("Info2009.10")).contains("Notizen 2009"));
        QCOMPARE(h.dialogs.questions().last(),
                 EditorTexts::fileExists(QStringLiteral("liga2008.09")));
        QCOMPARE(h.editor->seasonLabel()->text(), QStringLiteral("2008.09"));
        QCOMPARE(notes->toPlainText(), notes2008);
        QVERIFY(!h.editor->notesTab()->hasChanges());
        h.editor->tabs()->setCurrentIndex(SeasonEditor::Notes);
        if (!notes2008.isEmpty())
            saveShot(*h.editor, QStringLiteral("editor-notes-after-loading"));

        // What is typed now belongs to 2008/09, and closing asks for it.
        h.editor->tabs()->setCurrentIndex(SeasonEditor::Notes);
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral(" neu"));
        QVERIFY(h.editor->notesTab()->hasChanges());
        h.dialogs.shown.clear();
        h.dialogs.answers << true;
        h.click(h.child("cmdBeenden"));
        QCOMPARE(h.dialogs.questions(), QStringList{EditorTexts::askSaveNotes});
        QVERIFY(!h.editor->isVisible());
        const QByteArray saved = h.bytes(QStringLiteral("Info2008.09"));
        QVERIFY(saved != notesBefore);
        QVERIFY(saved.contains(" neu"));
        QVERIFY(!saved.contains("Notizen 2009"));
        QVERIFY(saved.contains(notes2008.toLatin1()));
    }

    // The real question: "Ja", "Nein" and "Abbrechen", and Escape cancels.
    void theRealQuestionOffersAbbrechen()
    {
        QtDialogs real;
        QStringList buttons;
        QTimer::singleShot(0, [&buttons] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(real.questionWithCancel(nullptr, EditorTexts::askApply), Answer::Cancel);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Abbrechen", "Ja", "Nein"}));
    }
};

QTEST_MAIN(TestEditorQuestions)
#include "tst_editorquestions.moc"
