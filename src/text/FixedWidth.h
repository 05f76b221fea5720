#pragma once

#include <QString>

namespace torvio {

// "right in w": blanks before the text, cut to its last w characters.
QString rightIn(const QString& text, int width);
QString rightIn(int number, int width);

// "left in w": blanks after the text, cut to its first w characters.
QString leftIn(const QString& text, int width);

// A number with two decimals, a decimal comma and a point between thousands
// ("1,50", "1.234,00"); every figure the program shows is German.
QString germanDecimal(double value);

// Reads "9,75" as well as "9.75"; nullopt-like 0 with ok = false otherwise.
double parseGermanDecimal(const QString& text, bool* ok);

} // namespace torvio
