#pragma once

#include <QString>

class QTextDocument;

namespace torvio {

// Cuts the document down to the section of the topic (see topicRange).
// Returns whether the topic's marker was found.
bool cutToTopic(QTextDocument& document, const QString& topic);

// Takes the section markers ("°01 Allgemeines_") out of the document, and
// the lines they leave empty: they find a topic's section, they are nothing
// for the reader.
void removeMarkers(QTextDocument& document);

// Replaces every occurrence of placeholder by text, keeping the formatting.
void replaceAll(QTextDocument& document, const QString& placeholder, const QString& text);

} // namespace torvio
