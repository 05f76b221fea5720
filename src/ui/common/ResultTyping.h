#pragma once

#include <QString>

class QKeyEvent;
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

// Checks a finished text by the result grammar (checkResultText). A text
// that fails is reported ("Falsches Ergebnis-Format: …") and emptied.
bool checkText(QString& text, Dialogs& dialogs, QWidget* parent);

} // namespace ResultTyping

} // namespace torvio
