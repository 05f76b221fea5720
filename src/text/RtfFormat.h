#pragma once

#include <QTextFormat>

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

// Marks an underline of a character format as double. The notes editor
// shows it as a single underline; the RTF writer writes it back as double.
inline constexpr int kDoubleUnderlineProperty = QTextFormat::UserProperty + 1;

} // namespace torvio
