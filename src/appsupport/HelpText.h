#pragma once

#include <QString>

namespace torvio {

// The help file "Torvio.rtf" in the program folder (name matched without
// regard to letter case); empty when there is none.
QString helpFilePath(const QString& programFolder);

// Where the section of a topic lies in the help text (lines joined by
// "\n"): from the topic's marker (the topic followed by "_", first
// occurrence, any letter case) up to the next "°" or the end, without the
// marker and without empty lines left at either end. A topic without a
// marker keeps the text up to the first "°".
struct TopicRange
{
    qsizetype from = 0;
    qsizetype to = 0;
    bool found = false;
};
TopicRange topicRange(const QString& text, const QString& topic);

// The word around position: the longest run of letters a–z, A–Z, ä ö ü Ä Ö
// Ü ß, digits, ".", ":", "/" and "@" that holds the character at position.
// A run of one character is no word: empty then.
QString wordAt(const QString& text, int position);

} // namespace torvio
