/*
 * Loads archive seasons for the all-time statistics: each file is read leniently from the data
 * folder, its matchday dates without a leading number are replaced by a placeholder, and its
 * completeness is noted. walkSeasons reloads every season from the first archive year on each
 * walk, so each evaluation reads the folder anew, and failures show only as messages.
 */
#include "stats/alltime/Archive.h"

#include "season/Clock.h"
#include "season/SeasonFileReader.h"
#include "standings/CarryOverUpdate.h"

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
        // Stops once the value passes 99999, so "1234567" yields 123456 and the int cannot
        // overflow.
        if (value > 99999)
            break;
    }
    return int(value);
}

ReadResult<ArchiveSeason> readArchiveSeason(QByteArrayView bytes, int startYear)
{
    SeasonFileReader reader(SeasonFileReader::Mode::Lenient);
    ReadResult<Season> read = reader.read(bytes, seasonFileNameForStartYear(startYear));
    if (!read)
        return read.error();
    ArchiveSeason archive;
    archive.year = startYear;
    archive.label = seasonLabelForStartYear(startYear);
    archive.season = std::move(*read);
    Season& season = archive.season;
    // A date such as " 12.08.1990" reads as 12 and is kept; an empty date or a word reads as 0 and
    // becomes the placeholder.
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        // A date without a leading number ("", "TT.MM.JJJJ", a word) is unknown.
        if (leadingNumber(season.matchdayDate(m)) == 0)
            season.setMatchdayDate(m, QStringLiteral("TT.MM.JJJJ"));
    }
    // Completeness is judged on the season after its dates have been normalised.
    archive.complete = isSeasonComplete(season);
    return archive;
}

ReadResult<ArchiveSeason> loadArchiveSeason(const DataFolder& folder, int startYear)
{
    const QString name = seasonFileNameForStartYear(startYear);
    const ReadResult<NamedBytes> file = folder.read(name);
    if (!file)
        return ReadError{name, 0, QStringLiteral("Datei nicht gefunden")};
    return readArchiveSeason(file->bytes, startYear);
}

void walkSeasons(const DataFolder& folder, int lastYear, QStringList* messages,
                 const std::function<void(const ArchiveSeason&)>& visit)
{
    for (int year = kFirstSeasonYear; year <= lastYear; ++year) {
        const ReadResult<ArchiveSeason> archive = loadArchiveSeason(folder, year);
        if (!archive) {
            // messages may be null, in which case unreadable seasons are skipped without a trace.
            if (messages)
                messages->append(seasonMissingMessage(year));
            continue;
        }
        visit(*archive);
    }
}

} // namespace torvio::alltime
