#include "stats/alltime/Archive.h"

#include "season/Clock.h"
#include "season/SeasonLines.h"
#include "standings/CarryOverUpdate.h"
#include "text/Windows1252.h"

#include <QFile>

namespace torvio::alltime {

int lastSeasonYear(const QDate& today, bool includeCurrent)
{
    int year = runningSeasonStartYear(today);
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
    SeasonLines lines(text);
    QStringView line;
    auto fail = [&](const QString& message) {
        return ReadError{fileName, lines.lineNumber(), message};
    };
    auto number = [&](int* value) { return lines.take(&line) && parseNumber(line, value); };

    int n = 0;
    if (!number(&n) || n < 2 || n > Season::kMaxTeams || n % 2 != 0)
        return fail(QStringLiteral("gerade Anzahl der Mannschaften erwartet"));
    Season& season = archive.season;
    season.resize(n);
    season.seasonFileName = fileName;
    if (!number(&season.pointsPerWin) || !number(&season.relegatedCount))
        return fail(QStringLiteral("Punkte pro Sieg und Anzahl der Absteiger erwartet"));
    if (!lines.take(&line))
        return fail(QStringLiteral("Lieblingsverein erwartet"));
    season.favouriteShort = plainText(line).toString();
    QString expected;
    for (int i = 1; i <= n; ++i) {
        if (!lines.take(&line) || !parseTeamLine(line, &season.team(i), &expected))
            return fail(QStringLiteral("Mannschaft %1 erwartet").arg(i));
    }
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        if (!lines.take(&line))
            return fail(QStringLiteral("Datum des %1. Spieltags erwartet").arg(m));
        const QStringView date = plainText(line);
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
            if (!lines.take(&line))
                return fail(QStringLiteral("Ergebnis (Heim %1, Gast %2) erwartet").arg(h).arg(a));
            const QStringView result = plainText(line);
            if (!result.isEmpty())
                season.setResult(h, a, result.toString());
        }
    }
    archive.complete = isSeasonComplete(season);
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
