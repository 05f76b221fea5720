#pragma once

#include <QString>

class QTextDocument;

namespace torvio {

// Cuts the document down to the section of the topic (see topicRange).
// Returns whether the topic's marker was found.
bool cutToTopic(QTextDocument& document, const QString& topic);

// Replaces every occurrence of placeholder by text, keeping the formatting.
void replaceAll(QTextDocument& document, const QString& placeholder, const QString& text);

} // namespace torvio
