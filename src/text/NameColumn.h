#pragma once

#include <QString>

namespace torvio {

// Reports and lists give a club's long name a column of at least this many
// characters.
inline constexpr int kNameColumn = 20;

// A long name for a column of width characters: whole where it fits, else
// cut with an ellipsis as its last character ("Borussia Mönchengla…"), so
// that a cut name never reads as another club ("1. FC Heidenheim 184").
inline QString nameInColumn(const QString& longName, int width = kNameColumn)
{
    if (longName.size() <= width || width < 1)
        return longName;
    return longName.left(width - 1) + QChar(0x2026);
}

// The part of the long name that every line naming the club contains,
// whether the name stands whole or cut in the narrowest name column.
inline QString shownName(const QString& longName)
{
    return longName.size() <= kNameColumn ? longName : longName.left(kNameColumn - 1);
}

} // namespace torvio
