#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace torvio {

// The columns of a list whose lines are fixed-width text: what each line
// holds field by field, so that the spreadsheet and web page exports give
// every field a cell of its own instead of one cell of padded text.
struct FieldColumn
{
    enum Kind
    {
        Text,
        Number,
        Pair // two numbers the line shows as "a:b" (goals, points), one field
    };
    QString header;
    Kind kind = Text;
    QString secondHeader; // the header of a pair's second number

    static FieldColumn text(const QString& header) { return {header, Text, {}}; }
    static FieldColumn number(const QString& header) { return {header, Number, {}}; }
    static FieldColumn pair(const QString& first, const QString& second)
    {
        return {first, Pair, second};
    }
};

// The fields of a list: its columns and, line by line, the field texts.
struct FieldTable
{
    std::vector<FieldColumn> columns;
    std::vector<QStringList> rows;
};

// A season label as a spreadsheet field: "1963/64" for "1963.64", which a
// spreadsheet would read as a number; what follows the label stays
// ("2025/26 (laufend)").
inline QString seasonField(const QString& label)
{
    QString field = label;
    if (field.size() >= 7 && field[4] == QLatin1Char('.'))
        field[4] = QLatin1Char('/');
    return field;
}

// "a:b" of two numbers, the text of a pair field.
inline QString pairField(long long first, long long second)
{
    return QString::number(first) + QLatin1Char(':') + QString::number(second);
}

} // namespace torvio
