#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>

namespace torvio {

// One entry of an RTF font table.
struct RtfFont
{
    QString family;
    QFont::StyleHint kind = QFont::AnyStyle; // \froman, \fswiss, \fmodern …
    bool fixedPitch = false;                 // \fprq1
    bool symbolCharset = false;              // \fcharset2: bytes are symbols, not letters
};

// The font table as its group is read: "\fN" starts an entry, its text up
// to ";" is the family, and the group of an entry may also end it.
class RtfFontTable
{
public:
    void controlWord(const QByteArray& word, int param);
    void text(const QString& text);
    void endEntry();
    // Null for a number the table does not hold.
    const RtfFont* font(int number) const;

private:
    QMap<int, RtfFont> m_fonts;
    RtfFont m_entry;
    int m_number = -1;
};

// The colour table: "\redN\greenN\blueN;" per entry. Entry 0 is usually
// empty, the automatic colour.
class RtfColourTable
{
public:
    void controlWord(const QByteArray& word, int param);
    void text(const QString& text);
    // Invalid for the automatic colour and for numbers the table lacks.
    QColor colour(int index) const;

private:
    QList<QColor> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_seen = false;
};

} // namespace torvio
