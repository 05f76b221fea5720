#pragma once

class QCheckBox;
class QFont;
class QTreeWidget;
class QWidget;

namespace torvio {

// Sizes of the all-time window that follow the fonts this system draws.

// A row tall enough for the dots of capital umlauts ("MÜNCHEN"): the font's
// line, with as much room above and below as the dots reach beyond its ascent.
int rowHeightForCapitals(const QFont& font);

// Every entry of a one-column list stands whole: the column fills the list,
// and where the longest entry is wider, the list takes a smaller font, down
// to smallestPoints.
void fitEntriesToWidth(QTreeWidget& list, double smallestPoints);

// The check box shows its whole caption, and the control lies over the blank
// stretch between the caption's first and last word, its width kept where
// the stretch allows it.
void placeBetweenCaptionWords(QCheckBox& box, QWidget& control);

} // namespace torvio
