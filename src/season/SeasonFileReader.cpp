#include "season/SeasonFileReader.h"

#include "season/SeasonLines.h"
#include "season/TextFile.h"
#include "text/Windows1252.h"

#include <QFileInfo>

namespace torvio {

QString repairName(const QString& name)
{
    QString repaired = name;
    for (QChar& c : repaired) {
        switch (c.unicode()) {
        case 0x00FF:
            c = QLatin1Char(' ');
            break; // byte 0xFF
        case 0x0081:
            c = QChar(0x00FC);
            break; // byte 0x81 → ü
        case 0x201D:
            c = QChar(0x00F6);
            break; // byte 0x94 → ö
        case 0x201E:
            c = QChar(0x00E4);
            break; // byte 0x84 → ä
        case 0x00E1:
            c = QChar(0x00DF);
            break; // byte 0xE1 → ß
        default:
            break;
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

ReadResult<Season> SeasonFileReader::read(QByteArrayView bytes, const QString& fileName)
{
    m_error = ReadError{fileName, 0, {}};
    const QString text = decodeWindows1252OrUtf8(bytes);
    SeasonLines cursor(text);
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
    const bool standard = m_mode == Mode::Standard;
    season.favouriteShort = (standard ? plainText(line).left(5) : plainText(line)).toString();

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
