/*
 * Holds the out-of-line parts of reading season lines. parseOtherNumber is the general conversion
 * that parseNumber falls back to, and parseTeamLine splits a club line into names, deduction and
 * marker, reporting in expected what was missing.
 */
#include "season/SeasonLines.h"

#include "text/Windows1252.h"

namespace torvio {

bool parseOtherNumber(QByteArrayView line, int* value)
{
    // Trimming allows any white space around the number, and toInt accepts a sign; ok stays false
    // for empty, non-numeric or out-of-range text.
    bool ok = false;
    *value = decodeWindows1252(line).trimmed().toInt(&ok);
    return ok;
}

bool parseTeamLine(QByteArrayView line, Team* team, QString* expected)
{
    // indexOf() without the call into the library, for a line this short
    auto find = [line](char c, qsizetype from) -> qsizetype {
        const char* const chars = line.data();
        for (qsizetype i = from; i < line.size(); ++i) {
            if (chars[i] == c)
                return i;
        }
        return -1;
    };
    qsizetype pos = 0;
    // Expects pos on an opening quote and takes everything up to the next quote, with no escaping.
    // For "AB","Long",… the short name is AB and pos ends at 4, on the comma.
    auto quoted = [&](QString* out, const char* what) {
        if (pos >= line.size() || line.at(pos) != '"') {
            *expected = QStringLiteral("%1 in Anführungszeichen erwartet").arg(QLatin1String(what));
            return false;
        }
        const qsizetype close = find('"', pos + 1);
        if (close < 0) {
            *expected = QStringLiteral("schließendes Anführungszeichen nach %1 erwartet")
                            .arg(QLatin1String(what));
            return false;
        }
        *out = decodeWindows1252(line.sliced(pos + 1, close - pos - 1));
        pos = close + 1;
        return true;
    };
    auto comma = [&]() {
        if (pos >= line.size() || line.at(pos) != ',') {
            *expected = QStringLiteral("Komma erwartet");
            return false;
        }
        ++pos;
        return true;
    };
    if (!quoted(&team->shortName, "Kurzname") || !comma() ||
        !quoted(&team->longName, "Vereinsname") || !comma())
        return false;
    // The deduction runs up to the next comma, and the marker starts right after it.
    const qsizetype end = find(',', pos);
    if (end < 0) {
        *expected = QStringLiteral("Punktabzug und Markierung erwartet");
        return false;
    }
    int deduction = 0;
    // The range check limits the deduction to the range of a 16-bit signed integer.
    if (!parseNumber(line.sliced(pos, end - pos), &deduction) || deduction < -32768 ||
        deduction > 32767) {
        *expected = QStringLiteral("Punktabzug als ganze Zahl erwartet");
        return false;
    }
    team->deduction = deduction;
    pos = end + 1;
    // Text after the marker's closing quote is not looked at.
    if (!quoted(&team->marker, "Markierung"))
        return false;
    return true;
}

} // namespace torvio
