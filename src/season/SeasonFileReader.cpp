#include "season/SeasonFileReader.h"

#include "season/SeasonLines.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <QFileInfo>

#include <array>

namespace torvio {

namespace {

// The code page 437 character a byte of a name stands for, or 0 when the
// byte means what Windows-1252 says.
char16_t repaired(char16_t c)
{
    switch (c) {
    case 0x00FF:
        return u' '; // byte 0xFF
    case 0x0081:
        return 0x00FC; // byte 0x81 → ü
    case 0x201D:
        return 0x00F6; // byte 0x94 → ö
    case 0x201E:
        return 0x00E4; // byte 0x84 → ä
    case 0x00E1:
        return 0x00DF; // byte 0xE1 → ß
    default:
        return 0;
    }
}

// The results of one-digit scores, "0:0" … "9:9", each followed by a null.
constexpr std::array<char16_t, 400> kShortResults = [] {
    std::array<char16_t, 400> chars{};
    for (int i = 0; i < 100; ++i) {
        chars[4 * i] = char16_t(u'0' + i / 10);
        chars[4 * i + 1] = u':';
        chars[4 * i + 2] = char16_t(u'0' + i % 10);
    }
    return chars;
}();

// A result of one-digit scores, the text of nearly every game, refers to the
// table above instead of being allocated: a season keeps hundreds of
// results, and an allocation (and later a reference count) for each was most
// of the reading time. The string is made the way a string literal is: no
// allocation, no reference count, no call.
QString shortResultText(int home, int away)
{
    char16_t* const text = const_cast<char16_t*>(&kShortResults[size_t(4 * (home * 10 + away))]);
    return QString(QString::DataPointer(nullptr, text, 3));
}

} // namespace

QString repairName(const QString& name)
{
    QString repairedName = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (const char16_t c = repaired(name[i].unicode()))
            repairedName[i] = QChar(c); // detaches only when there is something to repair
    }
    return repairedName.trimmed();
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

ReadResult<Season> SeasonFileReader::read(QByteArrayView bytes, const QString& fileName)
{
    m_error = ReadError{fileName, 0, {}};
    const std::optional<QByteArray> recoded = utf8AsWindows1252(bytes);
    SeasonLines cursor(recoded ? QByteArrayView(*recoded) : bytes);
    QByteArrayView line;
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
    const bool standard = m_mode == Mode::Standard;
    const QByteArrayView favourite = plainText(line);
    season.favouriteShort = decodeWindows1252(
        standard ? favourite.first(qMin<qsizetype>(favourite.size(), 5)) : favourite);

    for (int i = 1; i <= teamCount; ++i) {
        if (!next([i] { return QStringLiteral("Mannschaft %1").arg(i); }))
            return m_error;
        Team& team = season.team(i);
        QString expected;
        if (!parseTeamLine(line, &team, &expected))
            return fail(cursor.lineNumber(),
                        QStringLiteral("Mannschaft %1: %2").arg(i).arg(expected));
        if (standard) {
            team.shortName = repairName(team.shortName.left(5));
            team.longName = repairName(team.longName);
        }
    }
    // Dates, pairings and results come in the order the season stores them,
    // and every value is checked here: they go straight into the storage.
    QString* date = season.m_dates.data();
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        if (!next([m] { return QStringLiteral("Datum des %1. Spieltags").arg(m); }))
            return m_error;
        *date++ = decodeWindows1252(plainText(line));
    }
    int* pairing = season.m_pairings.data();
    for (int m = 1; m <= season.firstHalfMatchdays(); ++m) {
        for (int slot = 1; slot <= teamCount; ++slot) {
            int team = 0;
            auto what = [m, slot] {
                return QStringLiteral("Paarung (Spieltag %1, Platz %2)").arg(m).arg(slot);
            };
            if (!cursor.takeBlankAndNumber(&team) && !number(what, &team))
                return m_error;
            if (team < 0 || team > teamCount)
                return fail(cursor.lineNumber(),
                            QStringLiteral("%1: Mannschaftsnummer von 0 bis %2 erwartet")
                                .arg(what())
                                .arg(teamCount));
            *pairing++ = team;
        }
    }
    QString* results = season.m_results.data();
    Season::StoredScore* scores = season.m_scores.data();
    for (int h = 1; h <= teamCount; ++h) {
        for (int a = 1; a <= teamCount; ++a) {
            int home = 0;
            int away = 0;
            if (cursor.takeShortResult(&home, &away)) {
                *results++ = shortResultText(home, away);
                *scores++ = {std::int8_t(home), std::int8_t(away)};
                continue;
            }
            if (cursor.takeEmpty()) {
                ++results;
                ++scores;
                continue;
            }
            if (!next(
                    [h, a] { return QStringLiteral("Ergebnis (Heim %1, Gast %2)").arg(h).arg(a); }))
                return m_error;
            const QByteArrayView result = plainText(line);
            if (isShortResult(result)) {
                home = result[0] - '0';
                away = result[2] - '0';
                *results = shortResultText(home, away);
                *scores = {std::int8_t(home), std::int8_t(away)};
            } else if (!result.isEmpty()) {
                *results = decodeWindows1252(result);
                *scores = Season::storedScore(*results);
            }
            ++results;
            ++scores;
        }
    }
    return season;
}

} // namespace torvio
