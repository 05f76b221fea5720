#pragma once

#include "season/Season.h"

#include <QString>
#include <QStringView>

namespace torvio {

// The lines of a decoded season file as views into it: the text is decoded
// once and a QString is made only for what a season keeps. Line ends are
// CR LF, LF alone or CR alone; a line end after the last line adds no empty
// line.
class SeasonLines
{
public:
    explicit SeasonLines(QStringView text) : m_text(text) {}

    int lineNumber() const { return m_taken; } // 1-based number of the last line taken
    bool take(QStringView* line);

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_taken = 0;
};

// A whole line as a number, blanks around it allowed.
bool parseNumber(QStringView line, int* value);

// A date, the favourite or a result: the text up to the first comma, leading
// blanks dropped (all of them, so that a season written back reads as the
// same season).
QStringView plainText(QStringView line);

// A club line: "SHORT","Long name",deduction,"MARKER", names taken exactly as
// they stand. On failure, expected says what was expected where.
bool parseTeamLine(QStringView line, Team* team, QString* expected);

} // namespace torvio
