/*
 * Pads, cuts and formats texts and numbers for fixed-width columns, and formats and reads decimals
 * with a comma.
 */
#include "text/FixedWidth.h"

#include <cmath>

namespace torvio {

QString rightIn(const QString& text, int width)
{
    // A longer text keeps its end: "12345" at width 3 gives "345".
    if (text.size() >= width)
        return text.right(width);
    return QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString rightIn(int number, int width)
{
    return rightIn(QString::number(number), width);
}

QString leftIn(const QString& text, int width)
{
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString paddedNumber(long long number, int width)
{
    // rightJustified is called without truncation, so a number wider than width stands whole.
    return QString::number(number).rightJustified(width, QLatin1Char(' '));
}

QString zeroPadded(long long number, int width)
{
    return QString::number(number).rightJustified(width, QLatin1Char('0'));
}

QString signedNumber(long long number)
{
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

QString padThenCut(const QString& text, int blanks, int width)
{
    // Padding first makes a short text fill its column: "Bayern" with 20 blanks at width 20 gives
    // "Bayern" plus 14 blanks.
    return (text + QString(blanks, QLatin1Char(' '))).left(width);
}

QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

QString germanDecimal(double value)
{
    const bool negative = value < 0;
    // Rounding to hundredths before splitting carries into the whole part: 1.999 becomes 200,
    // which gives "2,00".
    const long long hundredths = std::llround(std::fabs(value) * 100.0);
    QString whole = QString::number(hundredths / 100);
    // Points go in every three digits, counted from the right: 1234567 gives "1.234.567".
    for (int pos = whole.size() - 3; pos > 0; pos -= 3)
        whole.insert(pos, QLatin1Char('.'));
    const QString frac = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    // The minus is written only when the rounded value is not zero, so −0.004 gives "0,00".
    return (negative && hundredths != 0 ? QStringLiteral("-") : QString()) + whole +
           QLatin1Char(',') + frac;
}

QString shortDecimal(double value, QChar separator)
{
    // Trailing zeros are stripped only when a point exists, so "100" keeps its zeros. 2.5 becomes
    // "2.500000000000", then "2.5", then the separator replaces the point.
    QString text = QString::number(value, 'f', 12);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), separator);
}

double parseGermanDecimal(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    // Only the comma is replaced, so a thousands point as in "1.234,50" makes the number
    // unreadable and sets ok to false.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

} // namespace torvio
