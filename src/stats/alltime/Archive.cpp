#include "stats/alltime/Archive.h"

#include "text/Windows1252.h"

#include <QFile>

namespace torvio::alltime {

namespace {

// The lines of a decoded file as views into it: no copy per line.
class Lines
{
public:
    explicit Lines(QStringView text) : m_text(text) {}

    int number() const { return m_number; }
    bool next(QStringView* line)
    {
        if (m_pos >= m_text.size())
            return false;
        qsizetype end = m_pos;
        while (end < m_text.size() && m_text[end] != QLatin1Char('\r') &&
               m_text[end] != QLatin1Char('\n'))
            ++end;
        *line = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\r'))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\n') &&
            (m_pos == end || m_text[end] == QLatin1Char('\r')))
            ++m_pos;
        ++m_number;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_number = 0;
};

bool toNumber(QStringView line, int* value)
{
    bool ok = false;
    *value = line.trimmed().toInt(&ok);
    return ok;
}

// A plain item: the text up to the first comma, leading blanks dropped.
QStringView plainItem(QStringView line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    if (comma >= 0)
        line = line.first(comma);
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == QLatin1Char(' '))
        ++blanks;
    return line.mid(blanks);
}

// "SHORT","Long name",deduction,"MARKER", names taken exactly as they stand.
bool parseTeam(QStringView line, Team* team)
{
    qsizetype pos = 0;
    auto quoted = [&](QString* out) {
        if (pos >= line.size() || line[pos] != QLatin1Char('"'))
            return false;
        const qsizetype close = line.indexOf(QLatin1Char('"'), pos + 1);
        if (close < 0)
            return false;
        *out = line.mid(pos + 1, close - pos - 1).toString();
        pos = close + 1;
        return true;
    };
    auto comma = [&] {
        if (pos >= line.size() || line[pos] != QLatin1Char(','))
            return false;
        ++pos;
        return true;
    };
    if (!quoted(&team->shortName) || !comma() || !quoted(&team->longName) || !comma())
        return false;
    const qsizetype end = line.indexOf(QLatin1Char(','), pos);
    if (end < 0 || !toNumber(line.mid(pos, end - pos), &team->deduction))
        return false;
    pos = end + 1;
    return quoted(&team->marker);
}

} // namespace

int lastSeasonYear(const QDate& today, bool includeCurrent)
{
    int year = today.year();
    if (today.month() < 8)
        --year;
    if (!includeCurrent)
        --year;
    return year;
}

QString seasonMissingMessage(int startYear)
{
    return QStringLiteral("Saisondatei ") + seasonLabelForStartYear(startYear) +
           QStringLiteral(" nicht gefunden ! ");
}

int leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            break; // a decimal point ends the whole part
        value = value * 10 + (c - u'0');
        if (value > 99999)
            break;
    }
    return int(value);
}

ReadResult<ArchiveSeason> readArchiveSeason(QByteArrayView bytes, int startYear)
{
    ArchiveSeason archive;
    archive.year = startYear;
    archive.label = seasonLabelForStartYear(startYear);
    const QString fileName = seasonFileNameForStartYear(startYear);
    const QString text = decodeWindows1252OrUtf8(bytes);
    Lines lines(text);
    QStringView line;
    auto fail = [&](const QString& message) {
        return ReadError{fileName, lines.number(), message};
    };
    auto number = [&](int* value) { return lines.next(&line) && toNumber(line, value); };

    int n = 0;
    if (!number(&n) || n < 2 || n > Season::kMaxTeams || n % 2 != 0)
        return fail(QStringLiteral("gerade Anzahl der Mannschaften erwartet"));
    Season& season = archive.season;
    season.resize(n);
    season.seasonFileName = fileName;
    if (!number(&season.pointsPerWin) || !number(&season.relegatedCount))
        return fail(QStringLiteral("Punkte pro Sieg und Anzahl der Absteiger erwartet"));
    if (!lines.next(&line))
        return fail(QStringLiteral("Lieblingsverein erwartet"));
    season.favouriteShort = plainItem(line).toString();
    for (int i = 1; i <= n; ++i) {
        if (!lines.next(&line) || !parseTeam(line, &season.team(i)))
            return fail(QStringLiteral("Mannschaft %1 erwartet").arg(i));
    }
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        if (!lines.next(&line))
            return fail(QStringLiteral("Datum des %1. Spieltags erwartet").arg(m));
        const QStringView date = plainItem(line);
        // A date without a leading number ("", "TT.MM.JJJJ", a word) is unknown.
        season.setMatchdayDate(m, leadingNumber(date) == 0 ? QStringLiteral("TT.MM.JJJJ")
                                                           : date.toString());
    }
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m) {
        for (int slot = 1; slot <= n; ++slot) {
            int team = 0;
            if (!number(&team) || team < 0 || team > n)
                return fail(
                    QStringLiteral("Paarung (Spieltag %1, Platz %2) erwartet").arg(m).arg(slot));
            season.setPairing(slot, m, team);
        }
    }
    for (int h = 1; h <= n; ++h) {
        for (int a = 1; a <= n; ++a) {
            if (!lines.next(&line))
                return fail(QStringLiteral("Ergebnis (Heim %1, Gast %2) erwartet").arg(h).arg(a));
            const QStringView result = plainItem(line);
            if (!result.isEmpty())
                season.setResult(h, a, result.toString());
        }
    }
    return archive;
}

ReadResult<ArchiveSeason> loadArchiveSeason(const DataFolder& folder, int startYear)
{
    const QString name = seasonFileNameForStartYear(startYear);
    const QString path = folder.find(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ReadError{name, 0, QStringLiteral("Datei nicht gefunden")};
    const QByteArray bytes = file.readAll();
    file.close();
    return readArchiveSeason(bytes, startYear);
}

void walkSeasons(const DataFolder& folder, int lastYear, QStringList* messages,
                 const std::function<void(const ArchiveSeason&)>& visit)
{
    for (int year = kFirstSeasonYear; year <= lastYear; ++year) {
        const ReadResult<ArchiveSeason> archive = loadArchiveSeason(folder, year);
        if (!archive) {
            if (messages)
                messages->append(seasonMissingMessage(year));
            continue;
        }
        visit(*archive);
    }
}

} // namespace torvio::alltime
