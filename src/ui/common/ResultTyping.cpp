/*
 * Applies the keyboard rules of a results grid to the text of its current cell, checks a finished
 * cell against the result grammar, and asks the apply, drop or cancel question before a window
 * leaves typed edits; every message goes through the Dialogs object it is handed.
 */
#include "ui/common/ResultTyping.h"

#include "season/EntryRules.h"
#include "ui/common/Dialogs.h"

#include <QKeyEvent>
#include <QTableWidgetItem>

namespace torvio::ResultTyping {

QString wrongFormat(const QString& text)
{
    return QStringLiteral("Falsches Ergebnis-Format: ") + text +
           QStringLiteral(" ! Bitte prüfen ! ");
}

Outcome typeKey(const QKeyEvent& key, QString& text, Dialogs& dialogs, QWidget* parent)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Escape:
    case Qt::Key_F1:
        // An empty Outcome leaves navigation, Escape and F1 to the grid.
        return {};
    case Qt::Key_Delete:
        text.clear();
        return {true, true, false};
    case Qt::Key_Backspace:
        // Backspace on an empty text is still taken, so the grid does not act on it, but the text
        // is reported unchanged.
        if (text.isEmpty())
            return {true, false, false};
        text.chop(1);
        return {true, true, false};
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return {true, false, true};
    default:
        break;
    }
    const QString typed = key.text();
    // Only the first character of the key's text counts; a key without printable text, such as a
    // modifier alone or a control code, goes to the grid.
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return {};
    const QChar c = typed.at(0);
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(':')) {
        text += c;
        return {true, true, false};
    }
    // The refused character is reported as handled, so it never reaches the grid's own editing.
    dialogs.message(parent, refused, MessageIcon::Stop);
    return {true, false, false};
}

bool checkCell(QTableWidgetItem* cell, Dialogs& dialogs, QWidget* parent)
{
    // A null cell counts as passing.
    if (!cell || checkResultText(cell->text()))
        return true;
    dialogs.message(parent, wrongFormat(cell->text()), MessageIcon::Information);
    cell->setText(QString());
    return false;
}

bool settle(Dialogs& dialogs, QWidget* parent, const QString& question, bool* asking,
            const std::function<bool()>& apply, const std::function<void()>& drop)
{
    // While a question is open, a second request gets false at once instead of opening another
    // dialog over it.
    if (*asking) // a step or close request while the question is open
        return false;
    *asking = true;
    const Dialogs::Answer answer = dialogs.questionWithCancel(parent, question);
    bool settled = false;
    if (answer == Dialogs::Answer::Yes) {
        // Cancel leaves settled false and calls neither function.
        settled = apply(); // a failed write was reported; the edits stay on screen
    } else if (answer == Dialogs::Answer::No) {
        drop();
        settled = true;
    }
    *asking = false;
    return settled;
}

} // namespace torvio::ResultTyping
