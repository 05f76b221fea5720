#pragma once

#include "text/StyledText.h"

#include <QColor>
#include <QFont>

class QTextDocument;

namespace torvio {

// The font a font choice declares, on the base of the document's font: its
// family, and for a fixed-pitch choice the fixed-pitch flag and the
// type-writer hint, so that an export names it as such.
QFont declaredFont(const FontChoice& choice, QFont base = {});

QColor toColour(Rgb rgb);

// Replaces the document's content with the styled text; every line becomes
// a paragraph.
void renderStyledText(const StyledText& text, QTextDocument& document);

} // namespace torvio
