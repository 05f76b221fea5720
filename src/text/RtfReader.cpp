#include "text/RtfReader.h"

#include "text/Windows1252.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace torvio {

namespace {

struct State
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int fontSizeHalfPoints = 24;
    int font = 0;
    int colour = 0;
    int skipAfterUnicode = 1;
    bool skip = false;      // inside a destination that holds no text
    enum Dest { Text, FontTable, ColourTable } dest = Text;
};

bool isDestinationToSkip(const QByteArray& word)
{
    static const char* const skipped[] = {"stylesheet", "info", "pict", "header", "footer",
                                          "headerl", "headerr", "footerl", "footerr", "object",
                                          "listtable", "listoverridetable", "rsidtbl", "xmlnstbl",
                                          "themedata", "colorschememapping", "latentstyles",
                                          "datastore", "generator", "filetbl", "revtbl",
                                          "fldinst", "shp", "nonshppict", "bkmkstart", "bkmkend",
                                          "footnote", "annotation", "pn", "pntext", "listtext"};
    for (const char* s : skipped)
        if (word == s)
            return true;
    return false;
}

} // namespace

bool RtfReader::read(const QByteArray& rtf, QTextDocument& document)
{
    m_error.clear();
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        m_error = QStringLiteral("Keine RTF-Datei");
        return false;
    }
    document.clear();
    QTextCursor cursor(&document);
    const QFont baseFont = document.defaultFont();
    QStringList fonts;
    QList<QColor> colours; // entry 0, before the first ";", is the automatic colour
    QString fontName;                 // being read in the font table
    int fontNumber = -1;
    int red = 0, green = 0, blue = 0;
    bool colourSeen = false;

    // A font table entry ends at its ";" (or with its group).
    auto commitFont = [&]() {
        if (fontNumber >= 0) {
            while (fonts.size() <= fontNumber)
                fonts.append(QString());
            fonts[fontNumber] = fontName.trimmed();
        }
        fontName.clear();
        fontNumber = -1;
    };

    std::vector<State> stack{State{}};
    QString pending; // text waiting for its format
    auto flush = [&]() {
        if (pending.isEmpty())
            return;
        const State& s = stack.back();
        QTextCharFormat fmt;
        QFont font = baseFont;
        if (s.font >= 0 && s.font < fonts.size() && !fonts[s.font].isEmpty())
            font.setFamily(fonts[s.font]);
        font.setPointSizeF(std::max(1, s.fontSizeHalfPoints) / 2.0);
        font.setBold(s.bold);
        font.setItalic(s.italic);
        font.setUnderline(s.underline);
        font.setStrikeOut(s.strike);
        fmt.setFont(font);
        if (s.colour > 0 && s.colour < colours.size() && colours[s.colour].isValid())
            fmt.setForeground(colours[s.colour]);
        cursor.insertText(pending, fmt);
        pending.clear();
    };
    auto emitText = [&](const QString& text) {
        State& s = stack.back();
        if (s.skip)
            return;
        if (s.dest == State::FontTable) {
            for (QChar ch : text) {
                if (ch == QLatin1Char(';'))
                    commitFont();
                else if (ch.unicode() >= 0x20)
                    fontName += ch;
            }
            return;
        }
        if (s.dest == State::ColourTable)
            return;
        for (QChar ch : text) {
            // control characters carry nothing a note can show
            if (ch.unicode() >= 0x20 || ch == QLatin1Char('\t'))
                pending += ch;
        }
    };

    const qsizetype n = rtf.size();
    qsizetype i = 0;
    int unicodeSkip = 0; // characters still to skip after \uN
    while (i < n) {
        const char c = rtf.at(i);
        if (c == '{') {
            flush();
            if (stack.size() > 10000) {
                m_error = QStringLiteral("Zu tief verschachtelt");
                return false;
            }
            stack.push_back(stack.back());
            ++i;
            continue;
        }
        if (c == '}') {
            flush();
            if (stack.back().dest == State::FontTable)
                commitFont();
            if (stack.size() > 1)
                stack.pop_back();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (unicodeSkip > 0) {
                --unicodeSkip;
            } else if (stack.back().dest == State::ColourTable && c == ';') {
                colours.append(colourSeen ? QColor(red, green, blue) : QColor());
                red = green = blue = 0;
                colourSeen = false;
            } else {
                emitText(decodeWindows1252(QByteArrayView(&c, 1)));
            }
            ++i;
            continue;
        }
        // a control sequence
        ++i;
        if (i >= n)
            break;
        const char next = rtf.at(i);
        if (next == '\\' || next == '{' || next == '}') {
            if (unicodeSkip > 0)
                --unicodeSkip;
            else
                emitText(QString(QLatin1Char(next)));
            ++i;
            continue;
        }
        if (next == '\'') {
            bool ok = false;
            const int value = rtf.mid(i + 1, 2).toInt(&ok, 16);
            i += 3;
            if (unicodeSkip > 0) {
                --unicodeSkip;
                continue;
            }
            if (ok) {
                const char byte = char(value);
                emitText(decodeWindows1252(QByteArrayView(&byte, 1)));
            }
            continue;
        }
        if (next == '*') {
            stack.back().skip = true;
            ++i;
            continue;
        }
        if (next == '~') {
            emitText(QString(QChar(0x00A0)));
            ++i;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            ++i; // other control symbols (\-, \_, \|, \:) are passed over
            continue;
        }
        qsizetype start = i;
        while (i < n && std::isalpha(static_cast<unsigned char>(rtf.at(i))) && i - start < 32)
            ++i;
        const QByteArray word = rtf.mid(start, i - start);
        bool hasParam = false;
        long long param = 0;
        bool negative = false;
        if (i < n && rtf.at(i) == '-') {
            negative = true;
            ++i;
        }
        int digits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(rtf.at(i)))) {
            if (digits < 10)
                param = param * 10 + (rtf.at(i) - '0');
            ++digits;
            hasParam = true;
            ++i;
        }
        if (negative)
            param = -param;
        if (i < n && rtf.at(i) == ' ')
            ++i;
        const int value = int(std::clamp<long long>(param, -100000, 100000));
        State& s = stack.back();
        auto onOff = [&]() { return !hasParam || value != 0; };

        if (word == "fonttbl") {
            s.dest = State::FontTable;
        } else if (word == "colortbl") {
            s.dest = State::ColourTable;
        } else if (isDestinationToSkip(word)) {
            s.skip = true;
        } else if (s.dest == State::FontTable && word == "f") {
            commitFont();
            fontNumber = std::clamp(value, 0, 4095);
        } else if (s.dest == State::ColourTable) {
            colourSeen = true;
            if (word == "red")
                red = std::clamp(value, 0, 255);
            else if (word == "green")
                green = std::clamp(value, 0, 255);
            else if (word == "blue")
                blue = std::clamp(value, 0, 255);
        } else if (word == "par") {
            flush();
            if (!s.skip && s.dest == State::Text)
                cursor.insertBlock();
        } else if (word == "line") {
            emitText(QString(QChar(0x2028)));
        } else if (word == "tab") {
            emitText(QStringLiteral("\t"));
        } else if (word == "b") {
            flush();
            s.bold = onOff();
        } else if (word == "i") {
            flush();
            s.italic = onOff();
        } else if (word == "ul") {
            flush();
            s.underline = onOff();
        } else if (word == "ulnone") {
            flush();
            s.underline = false;
        } else if (word == "strike") {
            flush();
            s.strike = onOff();
        } else if (word == "fs") {
            flush();
            s.fontSizeHalfPoints = std::clamp(value, 2, 3276);
        } else if (word == "f") {
            flush();
            s.font = std::clamp(value, 0, 4095);
        } else if (word == "cf") {
            flush();
            s.colour = std::clamp(value, 0, 4095);
        } else if (word == "plain") {
            flush();
            const int skipCount = s.skipAfterUnicode;
            const bool skip = s.skip;
            const State::Dest dest = s.dest;
            s = State{};
            s.skipAfterUnicode = skipCount;
            s.skip = skip;
            s.dest = dest;
        } else if (word == "uc") {
            s.skipAfterUnicode = std::clamp(value, 0, 8);
        } else if (word == "u") {
            int code = value < 0 ? value + 65536 : value;
            if (code >= 0 && code <= 0xFFFF)
                emitText(QString(QChar(char16_t(code))));
            unicodeSkip = s.skipAfterUnicode;
            continue;
        }
        unicodeSkip = 0;
    }
    flush();
    // The writer ends every paragraph with \par; the last one leaves an
    // empty block behind that the original did not have.
    QTextBlock last = document.lastBlock();
    if (document.blockCount() > 1 && last.text().isEmpty()) {
        QTextCursor trim(&document);
        trim.movePosition(QTextCursor::End);
        trim.deletePreviousChar();
    }
    return true;
}

} // namespace torvio
