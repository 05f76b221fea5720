#pragma once

#include <QString>

class QTextDocument;

namespace torvio {

// The help file "Torvio.rtf" in the program folder (name matched without
// regard to letter case); empty when there is none.
QString helpFilePath(const QString& programFolder);

// Cuts the document down to the section of the topic: from the topic's
// marker (the topic followed by "_", first occurrence, any letter case) up
// to the next "°" or the end, without the marker and without empty lines
// left at either end. A topic without a marker keeps the text up to the
// first "°". Returns whether the marker was found.
bool cutToTopic(QTextDocument& document, const QString& topic);

// The word around position: the longest run of letters a–z, A–Z, ä ö ü Ä Ö
// Ü ß, digits, ".", ":", "/" and "@" that holds the character at position.
// A run of one character is no word: empty then.
QString wordAt(const QString& text, int position);

// Replaces every occurrence of placeholder by text, keeping the formatting.
void replaceAll(QTextDocument& document, const QString& placeholder, const QString& text);

} // namespace torvio
