#include "season/SeasonFileReader.h"

#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <QFileInfo>

namespace torvio {

namespace {

// Reads the items of a season file line by line; each read names what it
// expects, so an error can say so. The text is decoded once and the lines
// are views into it: a QString is made only for what the season keeps.
class LineCursor
{
public:
    explicit LineCursor(QStringView text) : m_text(text) {}

    int lineNumber() const { return m_taken; } // 1-based number of the last line taken
    // Line ends are CR LF, LF alone or CR alone; a line end after the last
    // line adds no empty line.
    bool take(QStringView* line)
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

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_taken = 0;
};

bool parseNumber(QStringView line, int* value)
{
    bool ok = false;
    *value = line.trimmed().toInt(&ok);
    return ok;
}

// Items 4, 6 and 8: the text up to the first comma, leading blanks dropped
// (all of them, so that a season written back reads as the same season).
QStringView plainText(QStringView line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    const QStringView text = comma < 0 ? line : line.first(comma);
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

// A club line: "SHORT","Long name",deduction,"MARKER"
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

} // namespace

QString repairName(const QString& name)
{
    QString repaired = name;
    for (QChar& c : repaired) {
        switch (c.unicode()) {
        case 0x00FF: c = QLatin1Char(' '); break;   // byte 0xFF
        case 0x0081: c = QChar(0x00FC); break;      // byte 0x81 → ü
        case 0x201D: c = QChar(0x00F6); break;      // byte 0x94 → ö
        case 0x201E: c = QChar(0x00E4); break;      // byte 0x84 → ä
        case 0x00E1: c = QChar(0x00DF); break;      // byte 0xE1 → ß
        default: break;
        }
    }
    return repaired.trimmed();
}

ReadError SeasonFileReader::fail(int line, const QString& message)
{
    m_error.line = line;
    m_error.message = message;
    return m_error;
}

ReadResult<Season> SeasonFileReader::readFile(const QString& path)
{
    const ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return m_error = bytes.error();
    return read(*bytes, QFileInfo(path).fileName());
}

ReadResult<Season> SeasonFileReader::read(const QByteArray& bytes, const QString& fileName)
{
    m_error = ReadError{fileName, 0, {}};
    const QString text = decodeWindows1252OrUtf8(bytes);
    LineCursor cursor(text);
    QStringView line;
    // What an item is, named only when the item is missing or wrong.
    auto next = [&](auto&& what) {
        if (cursor.take(&line))
            return true;
        fail(cursor.lineNumber() + 1,
             QStringLiteral("Datei endet vorzeitig, %1 erwartet").arg(what()));
        return false;
    };
    auto number = [&](auto&& what, int* value) {
        if (!next(what))
            return false;
        if (!parseNumber(line, value)) {
            fail(cursor.lineNumber(), QStringLiteral("%1 als Zahl erwartet").arg(what()));
            return false;
        }
        return true;
    };
    auto named = [](const QString& text) { return [text] { return text; }; };

    int teamCount = 0;
    if (!number(named(QStringLiteral("Anzahl der Mannschaften")), &teamCount))
        return m_error;
    if (teamCount < 2 || teamCount > Season::kMaxTeams || teamCount % 2 != 0)
        return fail(cursor.lineNumber(),
                    QStringLiteral("gerade Anzahl der Mannschaften von 2 bis %1 erwartet")
                        .arg(Season::kMaxTeams));

    Season season(teamCount);
    season.seasonFileName = fileName;
    if (!number(named(QStringLiteral("Punkte pro Sieg")), &season.pointsPerWin) ||
        !number(named(QStringLiteral("Anzahl der Absteiger")), &season.relegatedCount))
        return m_error;
    if (!next(named(QStringLiteral("Lieblingsverein"))))
        return m_error;
    season.favouriteShort = plainText(line).left(5).toString();

    for (int i = 1; i <= teamCount; ++i) {
        if (!next([i] { return QStringLiteral("Mannschaft %1").arg(i); }))
            return m_error;
        Team team;
        QString expected;
        if (!parseTeamLine(line, &team, &expected))
            return fail(cursor.lineNumber(),
                        QStringLiteral("Mannschaft %1: %2").arg(i).arg(expected));
        team.shortName = repairName(team.shortName.left(5));
        team.longName = repairName(team.longName);
        season.team(i) = team;
    }
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        if (!next([m] { return QStringLiteral("Datum des %1. Spieltags").arg(m); }))
            return m_error;
        season.setMatchdayDate(m, plainText(line).toString());
    }
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m) {
        for (int slot = 1; slot <= teamCount; ++slot) {
            int team = 0;
            auto what = [m, slot] {
                return QStringLiteral("Paarung (Spieltag %1, Platz %2)").arg(m).arg(slot);
            };
            if (!number(what, &team))
                return m_error;
            if (team < 0 || team > teamCount)
                return fail(cursor.lineNumber(),
                            QStringLiteral("%1: Mannschaftsnummer von 0 bis %2 erwartet")
                                .arg(what())
                                .arg(teamCount));
            season.setPairing(slot, m, team);
        }
    }
    for (int h = 1; h <= teamCount; ++h) {
        for (int a = 1; a <= teamCount; ++a) {
            if (!next(
                    [h, a] { return QStringLiteral("Ergebnis (Heim %1, Gast %2)").arg(h).arg(a); }))
                return m_error;
            const QStringView result = plainText(line);
            if (!result.isEmpty())
                season.setResult(h, a, result.toString());
        }
    }
    return season;
}

} // namespace torvio
