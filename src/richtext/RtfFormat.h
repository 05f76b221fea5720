#pragma once

#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace torvio {

// Paper size and margins of an RTF document, in twips (1440 to the inch).
// A document that names none is A4 portrait with margins of 2 cm, so that a
// word processor does not fall back to its own paper.
struct RtfPage
{
    int paperWidth = 11906;
    int paperHeight = 16838;
    int marginLeft = 1134;
    int marginRight = 1134;
    int marginTop = 1134;
    int marginBottom = 1134;
    bool landscape = false;

    bool operator==(const RtfPage&) const = default;
};

// The distance of the default tab stops in pixels; a document that sets none
// has Qt's 80 pixels.
double tabStopDistance(const QTextDocument& document);

// Marks an underline of a character format as double. The notes editor
// shows it as a single underline; the RTF writer writes it back as double.
inline constexpr int kDoubleUnderlineProperty = QTextFormat::UserProperty + 1;

// Hidden text (\v) stays in the document as one object character per run
// that takes no room and shows nothing; its format is the run's format and
// carries the run's text, so the writer gives it back as hidden text.
inline constexpr int kHiddenTextObject = QTextFormat::UserObject + 1;
inline constexpr int kHiddenTextProperty = QTextFormat::UserProperty + 2;

QTextCharFormat hiddenTextFormat(QTextCharFormat format, const QString& text);
bool isHiddenText(const QTextCharFormat& format);
QString hiddenText(const QTextCharFormat& format);

// The text a reader sees: the document's plain text without hidden runs.
QString shownText(const QTextDocument& document);

} // namespace torvio
