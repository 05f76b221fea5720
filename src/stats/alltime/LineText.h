#pragma once

#include <QString>

// The pieces the report lines are built of. Numbers are padded to a width
// but never cut: a number wider than its field stands whole.
namespace torvio::alltime::text {

// The number right-aligned in at least width characters.
inline QString R(long long number, int width)
{
    return QString::number(number).rightJustified(width, QLatin1Char(' '));
}

inline QString N(long long number)
{
    return QString::number(number);
}

// A blank before a number that is 0 or more.
inline QString S(long long number)
{
    return number >= 0 ? QLatin1Char(' ') + N(number) : N(number);
}

// A key of digits that sorts numerically as text: zeros in front, to width.
inline QString zeroKey(long long number, int width)
{
    return QString::number(number).rightJustified(width, QLatin1Char('0'));
}

// The first width characters of text followed by fill blanks: a name padded
// or cut to its column.
inline QString cutPadded(const QString& text, int fill, int width)
{
    return (text + QString(fill, QLatin1Char(' '))).left(width);
}

// A line of count equal characters.
inline QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

} // namespace torvio::alltime::text
