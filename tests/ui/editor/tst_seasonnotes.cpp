/*
 * Drives the season editor's notes page through EditorHarness. Text is typed with QTest, ranges
 * are marked with the helpers below, and NotesTab's formatting actions are called directly. The
 * notes file Info2009.10 in the harness data folder is then checked as RTF bytes, or by reopening
 * the page with h.open. Fake dialogs supply the user's answers: colours, fonts and yes/no answers
 * are queued on h.dialogs before the action that asks for them, and h.dialogs.shown records each
 * dialog that appeared. Several tests seed the notes file by copying an RTF fixture before opening
 * the page.
 */
#include "EditorHarness.h"

#include "common/Shots.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "ui/editor/EditorTexts.h"
#include "ui/editor/NotesTab.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>

using namespace torvio;

namespace {
// Returns the format of the character at position, not before it. QTextCursor::charFormat reports
// the character to the left of the cursor, so the cursor goes one further; with "Meister: VfL
// Wolfsburg", position 10 gives the format of the f in VfL.
QTextCharFormat formatAt(QTextEdit* edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position + 1);
    return c.charFormat();
}
// Sets the edit's own cursor, anchored at from and ending at to, so NotesTab actions that work on
// the current selection act on the range from..to.
void select(QTextEdit* edit, int from, int to)
{
    QTextCursor c(edit->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}
} // namespace

class TestSeasonNotes : public QObject
{
    Q_OBJECT
private slots:
    void notesRoundTrip()
    {
        EditorHarness h(SeasonEditor::Notes);
        QVERIFY(h.dialogs.shown.isEmpty()); // a season without notes: an empty page, nothing said
        NotesTab* notes = h.editor->notesTab();
        QTextEdit* edit = notes->text();
        // A fresh page has no change, so saving stays off until something is typed.
        QVERIFY(!notes->saveButton()->isEnabled());
        QTest::keyClicks(edit, QStringLiteral("Meister: VfL Wolfsburg"));
        QTest::keyClick(edit, Qt::Key_Tab); // Tab types a tab
        QTest::keyClicks(edit, QStringLiteral("Ende"));
        QVERIFY(edit->toPlainText().contains(QLatin1Char('\t')));
        QVERIFY(notes->saveButton()->isEnabled());
        // Positions 9 to 22 cover "VfL Wolfsburg" and leave out the tab typed at 22; bold, the
        // queued colour and one size step all apply to that range.
        select(edit, 9, 22);
        notes->toggleBold();
        // chooseColour takes its answer from this queue, so the colour must be enqueued before the
        // call.
        h.dialogs.colours.enqueue(QColor(0, 0, 192));
        notes->chooseColour();
        notes->changeSize(1);
        // The size after one step is recorded, not assumed, so the reload is compared with
        // whatever changeSize produced.
        const double size = formatAt(edit, 10).font().pointSizeF();
        // 0 to 7 is "Meister", apart from the bold range; position 2, checked after the reload,
        // falls inside it.
        select(edit, 0, 7);
        notes->toggleItalic();
        notes->toggleStrikeOut();
        saveShot(*h.editor, QStringLiteral("editor-notes"));
        QVERIFY(notes->save());
        QVERIFY(!notes->saveButton()->isEnabled());
        QFile file(h.data(QStringLiteral("Info2009.10")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("{\\rtf1"));

        // Earlier dialogs are cleared, so the check after reopening sees only what loading the
        // saved file showed.
        h.dialogs.shown.clear();
        h.open(SeasonEditor::Notes);
        QVERIFY(h.dialogs.messages().isEmpty());
        QTextEdit* again = h.editor->notesTab()->text();
        // Reloading must give back the text, tab included, and each format on its own range;
        // loading counts as no change, so the save button stays off.
        QCOMPARE(again->toPlainText(), QStringLiteral("Meister: VfL Wolfsburg\tEnde"));
        QVERIFY(formatAt(again, 10).fontWeight() >= QFont::Bold);
        QCOMPARE(formatAt(again, 10).foreground().color(), QColor(0, 0, 192));
        QCOMPARE(formatAt(again, 10).font().pointSizeF(), size);
        QVERIFY(formatAt(again, 2).fontItalic() && formatAt(again, 2).fontStrikeOut());
        // Italic and strike-out must not have carried bold onto Meister.
        QVERIFY(formatAt(again, 2).fontWeight() < QFont::Bold);
        QVERIFY(!h.editor->notesTab()->saveButton()->isEnabled());
    }

    void formattingRules()
    {
        EditorHarness h(SeasonEditor::Notes);
        NotesTab* notes = h.editor->notesTab();
        QTextEdit* edit = notes->text();
        h.dialogs.shown.clear();
        // With nothing typed there is nothing to format, so the page shows a message instead of
        // acting.
        notes->standardFormat();
        QCOMPARE(h.dialogs.messages(), QStringList{EditorTexts::noSelection});
        QTest::keyClicks(edit, QStringLiteral("abcdef"));
        select(edit, 0, 3);
        QTextCharFormat ten;
        ten.setFontPointSize(10);
        // The edit's cursor holds the selection made by select, so size 10 is merged onto abc
        // only, and def keeps its size.
        edit->textCursor().mergeCharFormat(ten);
        select(edit, 0, 6);
        notes->changeSize(1); // mixed sizes become 14
        QCOMPARE(formatAt(edit, 0).font().pointSizeF(), 14.0);
        QCOMPARE(formatAt(edit, 4).font().pointSizeF(), 14.0);
        // Repeated shrinking must stop at kSmallestSize rather than go below it.
        for (int i = 0; i < 200; ++i)
            notes->changeSize(-1);
        QCOMPARE(formatAt(edit, 0).font().pointSizeF(), NotesTab::kSmallestSize);
        // bold on a partly bold selection sets it for all, then removes it
        select(edit, 0, 2);
        // Only ab is bold here, so the whole line is partly bold before the next toggle.
        notes->toggleBold();
        select(edit, 0, 6);
        notes->toggleBold();
        QVERIFY(formatAt(edit, 5).fontWeight() >= QFont::Bold);
        notes->toggleBold();
        QVERIFY(formatAt(edit, 0).fontWeight() < QFont::Bold);
        notes->standardFormat();
        // Standard format sets the size back to 12, whatever the steps before left.
        QCOMPARE(formatAt(edit, 0).font().pointSizeF(), 12.0);
        // copy all puts rich text on the clipboard
        notes->copyAll();
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime && mime->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
        QCOMPARE(mime->text(), QStringLiteral("abcdef"));
        QVERIFY(!edit->textCursor().hasSelection());
        // cut
        select(edit, 0, 3);
        // Cutting the selected abc leaves def; the date then goes in at the cursor as
        // day.month.year.
        notes->cut();
        QCOMPARE(edit->toPlainText(), QStringLiteral("def"));
        notes->insertDate();
        QVERIFY(edit->toPlainText().contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    }

    // Notes a word processor wrote keep their paper when saved; the editor
    // shows list markers at their indent and a table row by row.
    void notesOfAWordProcessor()
    {
        EditorHarness h(SeasonEditor::Notes);
        // QFile::copy does not overwrite, so this needs the harness season to have no notes file
        // yet.
        QFile::copy(QStringLiteral(TORVIO_FIXTURES "/notes/paper.rtf"),
                    h.data(QStringLiteral("Info2009.10")));
        h.open(SeasonEditor::Notes);
        NotesTab* notes = h.editor->notesTab();
        // The seven page values read from the fixture come back, in the same order, as the control
        // words checked in the saved bytes below.
        QCOMPARE(notes->page(), (RtfPage{11906, 8391, 1417, 1134, 850, 567, true}));
        // Something is typed, so the page has a change to save.
        QTest::keyClicks(notes->text(), QStringLiteral("Neu: "));
        QVERIFY(notes->save());
        QFile saved(h.data(QStringLiteral("Info2009.10")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.contains(
            "\\paperw11906\\paperh8391\\margl1417\\margr1134\\margt850\\margb567\\landscape"));
        // The saved file ends with the closing brace followed by CR LF.
        QVERIFY(bytes.endsWith("}\r\n"));

        // lists, a table and character formats, one after the other
        QTextDocument both;
        QTextCursor end(&both);
        // Each fixture is read on its own and appended at the end of one document. A new block
        // separates the parts only once the document is not empty, so the combined text does not
        // start with an empty line.
        for (const char* name : {"lists.rtf", "table.rtf", "styles.rtf", "hidden.rtf"}) {
            QFile f(QStringLiteral(TORVIO_FIXTURES "/notes/") + QLatin1String(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QTextDocument part;
            QVERIFY(RtfReader::read(f.readAll(), part));
            end.movePosition(QTextCursor::End);
            if (!both.isEmpty())
                end.insertBlock();
            end.insertFragment(QTextDocumentFragment(&part));
        }
        // The saved notes are replaced by the RtfWriter output of the combined document.
        QFile::remove(h.data(QStringLiteral("Info2009.10")));
        QFile info(h.data(QStringLiteral("Info2009.10")));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(RtfWriter::write(both));
        info.close();
        h.open(SeasonEditor::Notes);
        // The combined document was built without page values, so the reopened notes have the
        // default RtfPage.
        QCOMPARE(h.editor->notesTab()->page(), RtfPage{});
        QCOMPARE(h.editor->notesTab()->text()->toPlainText(), both.toPlainText());
        h.editor->resize(760, 620);
        saveShot(*h.editor, QStringLiteral("editor-notes-wordprocessor"));
    }

    // A word processor's hidden text is not shown and saved again; a
    // fixed-pitch font goes out as Courier New, so that columns stay in
    // line in any word processor, whatever this machine calls the font.
    void hiddenTextAndFixedFontSaved()
    {
        EditorHarness h(SeasonEditor::Notes);
        QFile::copy(QStringLiteral(TORVIO_FIXTURES "/notes/hidden.rtf"), h.data(QStringLiteral("Info2009.10")));
        h.open(SeasonEditor::Notes);
        NotesTab* notes = h.editor->notesTab();
        QTextEdit* edit = notes->text();
        // The comparison uses shownText, which leaves out the hidden run that the saved bytes
        // still hold.
        QCOMPARE(shownText(*edit->document()), QStringLiteral("Sichtbar bleibt.\nZweite Zeile"));
        // typed right after the hidden run, text shows and is saved as shown
        QTextCursor after(edit->document());
        // The position is found in toPlainText, so it counts every character the document holds;
        // the X goes right before " bleibt".
        after.setPosition(int(edit->toPlainText().indexOf(QStringLiteral(" bleibt"))));
        edit->setTextCursor(after);
        QTest::keyClicks(edit, QStringLiteral("X"));
        QCOMPARE(shownText(*edit->document()), QStringLiteral("SichtbarX bleibt.\nZweite Zeile"));
        QFont fixed(QStringLiteral("Irgendeine Mono"), 11);
        fixed.setFixedPitch(true);
        // The font dialog answers with a fixed-pitch font under a made-up family; chooseFont
        // applies it to the range from Zweite to the end.
        h.dialogs.fonts.enqueue(fixed);
        select(edit, int(edit->toPlainText().indexOf(QStringLiteral("Zweite"))), int(edit->toPlainText().size()));
        notes->chooseFont();
        QVERIFY(notes->save());
        QFile saved(h.data(QStringLiteral("Info2009.10")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The hidden run must be written back with \v, and the font table must name Courier New
        // with the modern family and fixed pitch; the chosen family name must appear nowhere.
        QVERIFY2(bytes.contains("\\v  versteckt}"), bytes.constData());
        QVERIFY2(bytes.contains("\\fmodern\\fprq1\\fcharset0 Courier New;}"), bytes.constData());
        QVERIFY(bytes.contains(" Zweite Zeile}") && bytes.contains("X bleibt.}"));
        QVERIFY(!bytes.contains("Irgendeine"));
    }

    // Standard format and the underline button leave nothing of a word
    // processor's super- and subscript, highlight or double underline.
    void standardClearsWordProcessorFormats()
    {
        EditorHarness h(SeasonEditor::Notes);
        QFile::copy(QStringLiteral(TORVIO_FIXTURES "/notes/styles.rtf"), h.data(QStringLiteral("Info2009.10")));
        h.open(SeasonEditor::Notes);
        NotesTab* notes = h.editor->notesTab();
        QTextEdit* edit = notes->text();
        // doppelt has seven characters, so the selection covers exactly that word.
        const int doubled = int(edit->toPlainText().indexOf(QStringLiteral("doppelt")));
        select(edit, doubled, doubled + 7);
        notes->toggleUnderline(); // off
        notes->toggleUnderline(); // on again: single
        QVERIFY(formatAt(edit, doubled).fontUnderline());
        // The first toggle must have removed the double underline property, not only the
        // underline.
        QVERIFY(!formatAt(edit, doubled).boolProperty(kDoubleUnderlineProperty));
        select(edit, 0, 5);
        notes->standardFormat();
        select(edit, 0, int(edit->toPlainText().size()));
        notes->standardFormat();
        QVERIFY(notes->save());
        QFile saved(h.data(QStringLiteral("Info2009.10")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        for (const char* word : {"\\super", "\\sub", "\\highlight", "\\uldb", "\\ul"})
            QVERIFY2(!bytes.contains(word), word);
    }

    void closingAsksAboutNotes()
    {
        EditorHarness h(SeasonEditor::Notes);
        QTest::keyClicks(h.editor->notesTab()->text(), QStringLiteral("neu"));
        // The queued false answers the save question with no.
        h.dialogs.answers.enqueue(false);
        h.editor->closeWithButton();
        QCOMPARE(h.dialogs.shown.last().text, EditorTexts::askSaveNotes);
        // Declining leaves no notes file behind.
        QVERIFY(!QFile::exists(h.data(QStringLiteral("Info2009.10"))));
    }
};

QTEST_MAIN(TestSeasonNotes)
#include "tst_seasonnotes.moc"
