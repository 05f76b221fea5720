#pragma once

#include <QString>

#include <functional>

class QKeyEvent;
class QTableWidgetItem;
class QWidget;

namespace torvio {

class Dialogs;

// The keyboard rules of a grid typed like results entry, for every grid
// whose cells take results ("2:1"): digits and ":" are appended, Backspace
// takes the last character, Delete empties the cell, Enter and Tab finish
// it; any other character is refused with a message.
namespace ResultTyping {

inline const QString refused = QStringLiteral(" Unerlaubte Eingabe: '0123456789:'  !");
QString wrongFormat(const QString& text);

// What a key press did to the text of the current cell.
struct Outcome
{
    bool handled = false; // false: the key is the grid's (arrows, Escape, F1 …)
    bool changed = false; // the text changed
    bool finish = false;  // Enter or Tab: check the text and move on
};

// Applies the key to text; a refused character is reported over parent.
Outcome typeKey(const QKeyEvent& key, QString& text, Dialogs& dialogs, QWidget* parent);

// Checks the text of a finished cell by the result grammar
// (checkResultText). A text that fails is reported ("Falsches
// Ergebnis-Format: …") and the cell emptied. No cell passes.
bool checkCell(QTableWidgetItem* cell, Dialogs& dialogs, QWidget* parent);

// The question before a window leaves typed edits behind (another
// matchday, closing): "Ja" applies them, "Nein" drops them, "Abbrechen"
// keeps everything as it is. True when the window may go on; false on
// Abbrechen, on a failed apply and while the question is already open
// (*asking).
bool settle(Dialogs& dialogs, QWidget* parent, const QString& question, bool* asking,
            const std::function<bool()>& apply, const std::function<void()>& drop);

} // namespace ResultTyping

} // namespace torvio
