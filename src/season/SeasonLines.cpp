#include "season/SeasonLines.h"

namespace torvio {

bool SeasonLines::take(QStringView* line)
{
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;
    qsizetype end = m_pos;
    while (end < n && m_text[end] != QLatin1Char('\r') && m_text[end] != QLatin1Char('\n'))
        ++end;
    *line = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < n) {
        if (m_text[m_pos] == QLatin1Char('\r') && m_pos + 1 < n &&
            m_text[m_pos + 1] == QLatin1Char('\n'))
            ++m_pos;
        ++m_pos;
    }
    ++m_taken;
    return true;
}

bool parseNumber(QStringView line, int* value)
{
    bool ok = false;
    *value = line.trimmed().toInt(&ok);
    return ok;
}

QStringView plainText(QStringView line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    const QStringView text = comma < 0 ? line : line.first(comma);
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

bool parseTeamLine(QStringView line, Team* team, QString* expected)
{
    qsizetype pos = 0;
    auto quoted = [&](QString* out, const char* what) {
        if (pos >= line.size() || line.at(pos) != QLatin1Char('"')) {
            *expected = QStringLiteral("%1 in Anführungszeichen erwartet").arg(QLatin1String(what));
            return false;
        }
        const qsizetype close = line.indexOf(QLatin1Char('"'), pos + 1);
        if (close < 0) {
            *expected = QStringLiteral("schließendes Anführungszeichen nach %1 erwartet")
                            .arg(QLatin1String(what));
            return false;
        }
        *out = line.mid(pos + 1, close - pos - 1).toString();
        pos = close + 1;
        return true;
    };
    auto comma = [&]() {
        if (pos >= line.size() || line.at(pos) != QLatin1Char(',')) {
            *expected = QStringLiteral("Komma erwartet");
            return false;
        }
        ++pos;
        return true;
    };
    if (!quoted(&team->shortName, "Kurzname") || !comma() ||
        !quoted(&team->longName, "Vereinsname") || !comma())
        return false;
    const qsizetype end = line.indexOf(QLatin1Char(','), pos);
    if (end < 0) {
        *expected = QStringLiteral("Punktabzug und Markierung erwartet");
        return false;
    }
    bool ok = false;
    const int deduction = line.mid(pos, end - pos).trimmed().toInt(&ok);
    if (!ok || deduction < -32768 || deduction > 32767) {
        *expected = QStringLiteral("Punktabzug als ganze Zahl erwartet");
        return false;
    }
    team->deduction = deduction;
    pos = end + 1;
    if (!quoted(&team->marker, "Markierung"))
        return false;
    return true;
}

} // namespace torvio
