/*
 * Edits a season's formatted notes in a rich-text box with a toolbar of formatting, clipboard,
 * date and print actions, and reads and writes them as RTF through the season notes functions. The
 * enabled state of m_save is the change flag: any content change turns it on, load, clear and a
 * successful save turn it off, and hasChanges and askToSave read it back. Formatting actions work
 * only on the current selection and merge just the properties they set, so other formatting in the
 * selection stays. The paper and margins read with a file are kept in m_page and handed back to
 * the writer on save.
 */
#include "ui/editor/NotesTab.h"

#include "season/Clock.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "season/SeasonNotes.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Fonts.h"
#include "ui/common/Printing.h"
#include "ui/editor/EditorTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace torvio {

namespace {

// Rich text for the clipboard: RTF for word processors, HTML and plain text
// for everything else.
QMimeData* richMime(const QTextDocumentFragment& fragment)
{
    // The fragment is copied into a separate document because the RTF writer takes a whole
    // document; the same RTF bytes go out under both RTF types so a receiver asking for either
    // name finds them.
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(fragment);
    // Created without a parent: the caller hands it to the clipboard, which takes ownership
    // through setMimeData.
    auto* mime = new QMimeData;
    const QByteArray rtf = RtfWriter::write(doc);
    mime->setData(QStringLiteral("text/rtf"), rtf);
    mime->setData(QStringLiteral("application/rtf"), rtf);
    mime->setHtml(doc.toHtml());
    mime->setText(doc.toPlainText());
    return mime;
}

} // namespace

NotesTab::NotesTab(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs)
{
    m_text = new QTextEdit;
    m_text->setObjectName(QStringLiteral("rtfPinboard"));
    m_text->setTabChangesFocus(false); // Tab types a tab into the notes
    m_save = new QPushButton(QStringLiteral("  Speichern"));
    m_save->setObjectName(QStringLiteral("cmdSpeichern"));
    connect(m_save, &QPushButton::clicked, this, &NotesTab::save);
    // Any edit, typed or made by a toolbar action, enables m_save; that enabled state is the
    // unsaved-changes flag read by hasChanges, so no other field tracks changes.
    connect(m_text->document(), &QTextDocument::contentsChanged, this, [this] { m_save->setEnabled(true); });

    auto* toolbar = new QHBoxLayout;
    // Makes one toolbar button with an object name for lookup and connects it to a member slot or
    // a lambda with this as context; toolbar is captured by reference and is only used while the
    // constructor runs.
    auto tool = [&](const QString& text, const QString& tip, const char* name, auto slot) {
        auto* b = new QToolButton;
        b->setText(text);
        b->setToolTip(tip);
        b->setObjectName(QLatin1String(name));
        connect(b, &QToolButton::clicked, this, slot);
        toolbar->addWidget(b);
        return b;
    };
    tool(QStringLiteral("Aa"), QStringLiteral(" Font wählen "), "cmdFont", &NotesTab::chooseFont);
    tool(QStringLiteral("F"), QStringLiteral(" Markierter Text in Fettschrift "), "cmdFett", &NotesTab::toggleBold);
    tool(QStringLiteral("K"), QStringLiteral(" Markierter Text in Kursivschrift "), "cmdKursiv", &NotesTab::toggleItalic);
    tool(QStringLiteral("U"), QStringLiteral(" Markierten Text unterstreichen "), "cmdUnderline", &NotesTab::toggleUnderline);
    tool(QStringLiteral("Farbe"), QStringLiteral(" Farbe für markierten Text "), "cmdfarb", &NotesTab::chooseColour);
    tool(QStringLiteral("A+"), QStringLiteral(" Markierten Text vergrößern "), "cmdGross", [this] { changeSize(1); });
    tool(QStringLiteral("A–"), QStringLiteral(" Schrift verkleinern "), "cmdMiniFont", [this] { changeSize(-1); });
    tool(QStringLiteral("D"), QStringLiteral(" Text durchgestrichen "), "cmdDurchstreich", &NotesTab::toggleStrikeOut);
    tool(QStringLiteral("Std"), QStringLiteral(" Alle Textformatierungen des markierten Textes rückgängig machen "), "cmdStandard", &NotesTab::standardFormat);
    tool(QStringLiteral("Aus"), QStringLiteral(" Markierten Text ausschneiden "), "cmdCut", &NotesTab::cut);
    tool(QStringLiteral("Alles"), QStringLiteral(" Gesamten Text in Zwischenablage kopieren "), "cmdClipboard", &NotesTab::copyAll);
    tool(QStringLiteral("Datum"), QStringLiteral(" Datum einfügen "), "cmdDatum", &NotesTab::insertDate);
    tool(QStringLiteral("Speichern"), QStringLiteral(" Speichern "), "btnSpeichern", &NotesTab::save);
    QToolButton* preview = tool(QStringLiteral("Vorschau"), QStringLiteral(" Druckvorschau "), "cmdDruckVorschau", [] {});
    preview->setEnabled(false);
    tool(QStringLiteral("Drucken"), QStringLiteral(" Text drucken "), "cmdDruck", &NotesTab::print);
    toolbar->addStretch();
    // The right-aligned m_save is the button whose state tracks changes; the toolbar's own save
    // button calls the same save but is never disabled here.
    toolbar->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(m_text, 1);
    // Save starts disabled so a fresh tab reports no changes.
    m_save->setEnabled(false);
}

void NotesTab::load()
{
    const QString label = m_state.season.seasonLabel();
    // The season label picks the file; whether a file of that name exists is checked separately
    // below when the read fails.
    const ReadResult<QByteArray> bytes = readSeasonNotes(m_state.dataFolder, label);
    if (!bytes) {
        // The notes of the season before must not stay on show: a save would
        // put them into this season's file.
        clear();
        // A failed read with no such file found is the normal case for a season without notes and
        // shows nothing; otherwise the error goes to reportOverWindow, since load may run before
        // the editor window is on screen.
        if (!m_state.dataFolder.find(DataFolder::notesFileName(label)).isEmpty())
            reportOverWindow(QLatin1Char(' ') + bytes.error().toString() + QLatin1Char(' '));
    } else {
        // The reader fills the text box's document directly and, on success, returns the page
        // settings of the file.
        const ReadResult<RtfPage> read =
            RtfReader::read(*bytes, *m_text->document(), DataFolder::notesFileName(label));
        if (read) {
            m_page = *read;
        } else {
            // notes kept as plain text before
            m_text->setPlainText(QString::fromLocal8Bit(*bytes));
            m_page = RtfPage{};
        }
    }
    // Filling the document fired contentsChanged and enabled Save; disabling it only afterwards
    // marks the freshly loaded notes as unchanged, and doing it earlier would leave every loaded
    // season flagged as edited.
    m_save->setEnabled(false);
}

// While the editor is being built, the message waits until the editor
// stands on the screen, so that the box opens centred over it.
void NotesTab::reportOverWindow(const QString& text)
{
    if (window()->isVisible()) {
        m_dialogs.message(this, text, MessageIcon::Stop);
        return;
    }
    // A zero-delay single shot runs once the pending events are handled, by then the window is
    // shown; with this as context the call is dropped if the tab is destroyed first, and text is
    // captured by value.
    QTimer::singleShot(0, this, [this, text] { m_dialogs.message(this, text, MessageIcon::Stop); });
}

void NotesTab::clear()
{
    m_text->clear();
    // Resetting m_page drops the previous season's paper, so a save into the new season starts
    // from defaults.
    m_page = RtfPage{};
    m_save->setEnabled(false);
}

bool NotesTab::save()
{
    const WriteResult saved =
        writeSeasonNotes(m_state.dataFolder, m_state.season.seasonLabel(),
                         RtfWriter::write(*m_text->document(), m_page) + "\r\n");
    if (!saved) {
        m_dialogs.message(this, QLatin1Char(' ') + saved.error().message + QLatin1Char(' '),
                          MessageIcon::Stop);
        // On failure Save stays enabled, so the notes still count as unsaved and askToSave's Yes
        // returns false.
        return false;
    }
    m_save->setEnabled(false);
    return true;
}

bool NotesTab::hasChanges() const
{
    return m_save->isEnabled();
}

bool NotesTab::askToSave()
{
    if (!hasChanges())
        return true;
    // Yes returns whatever save returns, so a failed save stops the caller from going on; Cancel
    // falls through to false.
    switch (m_dialogs.questionWithCancel(this, EditorTexts::askSaveNotes)) {
    case Dialogs::Answer::Yes:
        return save();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void NotesTab::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_text->textCursor();
    // Without a selection nothing changes, so a toolbar action never alters the typing format at
    // the cursor.
    if (!cursor.hasSelection())
        return;
    cursor.mergeCharFormat(format);
}

// Whether every character of the selection satisfies the test.
template <typename Test>
static bool wholeSelection(const QTextCursor& cursor, Test test)
{
    // Fragments are tested whole, so one that only partly overlaps the selection counts with its
    // own format; with from and to both 5, a fragment at 3 of length 4 is tested, while one
    // starting at 5 or ending at 5 is skipped.
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    // Starts at the block holding the selection start and stops at the first block that begins at
    // or after its end.
    for (QTextBlock b = cursor.document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            if (!test(f.charFormat()))
                return false;
        }
    }
    return true;
}

void NotesTab::toggle(bool (*has)(const QTextCharFormat&), void (*set)(QTextCharFormat&, bool))
{
    // A half-bold selection gives all false, so bold is set on; a wholly bold one gives all true
    // and bold goes off. Only the one property written into the empty format is merged.
    const bool all = wholeSelection(m_text->textCursor(), has);
    QTextCharFormat fmt;
    set(fmt, !all);
    mergeFormat(fmt);
}

void NotesTab::toggleBold()
{
    // Any weight from Bold upward counts as bold, so a heavier weight is switched to Normal, not
    // back to Bold.
    toggle([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; },
           [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

void NotesTab::toggleItalic()
{
    toggle([](const QTextCharFormat& f) { return f.fontItalic(); },
           [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
}

void NotesTab::toggleUnderline()
{
    toggle([](const QTextCharFormat& f) { return f.fontUnderline(); },
           [](QTextCharFormat& f, bool on) {
               f.setFontUnderline(on);
               f.setProperty(kDoubleUnderlineProperty, false); // the button's underline is single
           });
}

void NotesTab::toggleStrikeOut()
{
    toggle([](const QTextCharFormat& f) { return f.fontStrikeOut(); },
           [](QTextCharFormat& f, bool on) { f.setFontStrikeOut(on); });
}

void NotesTab::chooseColour()
{
    // The dialog opens on the colour at the cursor; when it returns no colour, nothing changes.
    const auto colour = m_dialogs.colour(this, m_text->textCursor().charFormat().foreground().color());
    if (!colour)
        return;
    QTextCharFormat fmt;
    fmt.setForeground(*colour);
    mergeFormat(fmt);
}

void NotesTab::chooseFont()
{
    QTextCursor cursor = m_text->textCursor();
    std::set<double> sizes;
    std::set<QString> families;
    // The test always passes, so this is just a walk over the selected fragments that gathers
    // their sizes and families.
    wholeSelection(cursor, [&](const QTextCharFormat& f) {
        sizes.insert(f.font().pointSizeF());
        families.insert(f.font().family());
        return true;
    });
    QFont preset = m_text->document()->defaultFont();
    // Mixed sizes open the dialog on the 12-point columns font; otherwise a single size and a
    // single family are each taken over into the document's default font on their own.
    if (sizes.size() > 1) {
        preset = columnsFont(12);
    } else {
        if (!sizes.empty())
            preset.setPointSizeF(*sizes.begin());
        if (families.size() == 1)
            preset.setFamily(*families.begin());
    }
    const auto font = m_dialogs.font(this, preset);
    // The dialog opens even without a selection, but its choice is applied only to selected text.
    if (!font || !cursor.hasSelection())
        return;
    QTextCharFormat fmt;
    // a fixed-pitch choice goes out as the columns font, so that a word processor keeps the columns
    const bool fixed = font->fixedPitch() || QFontDatabase::isFixedPitch(font->family());
    // The dialog's weight and italic are set on top of the columns font so a fixed-pitch choice
    // keeps them.
    fmt.setFont(fixed ? columnsFont(font->pointSizeF()) : *font);
    if (fixed) {
        fmt.setFontWeight(font->weight());
        fmt.setFontItalic(font->italic());
    }
    // A double underline from earlier formatting is reset along with the new font.
    fmt.setProperty(kDoubleUnderlineProperty, false);
    mergeFormat(fmt);
}

void NotesTab::changeSize(int step)
{
    QTextCursor cursor = m_text->textCursor();
    if (!cursor.hasSelection())
        return;
    std::set<double> sizes;
    wholeSelection(cursor, [&](const QTextCharFormat& f) {
        sizes.insert(f.font().pointSizeF());
        return true;
    });
    // A single size is rounded before the step, so 11.6 with step 1 gives 13; mixed sizes all
    // become 14 whichever button was pressed, and the clamp keeps 96 plus 1 at 96.
    const double size = sizes.size() == 1 ? std::round(*sizes.begin()) + step : 14.0;
    QTextCharFormat fmt;
    fmt.setFontPointSize(std::clamp(size, kSmallestSize, kLargestSize));
    mergeFormat(fmt);
}

void NotesTab::standardFormat()
{
    // Unlike the other formatting actions, an empty selection is reported instead of ignored.
    if (!m_text->textCursor().hasSelection()) {
        m_dialogs.message(this, EditorTexts::noSelection, MessageIcon::Stop);
        return;
    }
    QTextCharFormat fmt;
    fmt.setFontFamilies({QStringLiteral("Arial")});
    fmt.setFontPointSize(12);
    fmt.setFontWeight(QFont::Normal);
    fmt.setFontItalic(false);
    fmt.setFontUnderline(false);
    fmt.setFontStrikeOut(false);
    fmt.setForeground(QColor(Qt::black));
    // what a word processor's notes may bring along goes too
    fmt.setProperty(kDoubleUnderlineProperty, false);
    fmt.setVerticalAlignment(QTextCharFormat::AlignNormal);
    fmt.setBackground(Qt::NoBrush);
    mergeFormat(fmt);
}

void NotesTab::cut()
{
    QTextCursor cursor = m_text->textCursor();
    if (!cursor.hasSelection())
        return;
    // Copied before it is removed, since the removal leaves no selection; the removal fires
    // contentsChanged and enables Save.
    QApplication::clipboard()->setMimeData(richMime(cursor.selection()));
    cursor.removeSelectedText();
}

void NotesTab::copyAll()
{
    // A separate cursor copies the whole document without touching the user's selection; the
    // visible cursor is then moved to the start, which drops that selection.
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    QApplication::clipboard()->setMimeData(richMime(all.selection()));
    m_text->moveCursor(QTextCursor::Start);
}

void NotesTab::insertDate()
{
    // insertText replaces any selected text with today's date from clock::today, written as
    // dd.MM.yyyy.
    m_text->textCursor().insertText(clock::today().toString(QStringLiteral("dd.MM.yyyy")));
}

void NotesTab::print()
{
    // A print service is built for each call and given the whole text edit.
    PrintService(this, m_dialogs).printTextEdit(*m_text);
}

} // namespace torvio
