#pragma once

#include <QChar>
#include <QString>

// The pieces fixed-width lines are built of: lists, reports and exports pad
// and cut texts and numbers to columns with these.
namespace torvio {

// Blanks before the text up to width; a longer text keeps its last width
// characters.
QString rightIn(const QString& text, int width);
QString rightIn(int number, int width);

// Blanks after the text up to width; a longer text keeps its first width
// characters.
QString leftIn(const QString& text, int width);

// Blanks before the number up to width; a wider number stands whole.
QString paddedNumber(long long number, int width);

// Zeros before the number up to width: a key that sorts numerically as text.
QString zeroPadded(long long number, int width);

// The number with a blank in the place of a plus sign (" 7", "-3").
QString signedNumber(long long number);

// The text followed by blanks, then cut to its first width characters: a
// name cut to its column, or padded by that many blanks when shorter.
QString padThenCut(const QString& text, int blanks, int width);

// count times the character c.
QString repeated(char c, int count);

// A number with two decimals, a decimal comma and a point between thousands
// ("1,50", "1.234,00"); every figure the program shows is German.
QString germanDecimal(double value);

// The decimal digits of value, up to twelve places, trailing zeros and a
// bare separator dropped: 2.5 gives "2,5" with a comma, 3 gives "3".
QString shortDecimal(double value, QChar separator);

// Reads "9,75" as well as "9.75"; 0 with ok = false otherwise.
double parseGermanDecimal(const QString& text, bool* ok);

} // namespace torvio
