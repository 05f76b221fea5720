/*
 * Reads and writes season results in a plain-text football layout. readFootballTxt first checks
 * for UTF-8, then walks the lines once, keeping the current matchday and date as state. A title
 * line sets the start year, a "Matchday N" line resets the date, and a date line sets it. Every
 * other line must be a game in one of three layouts and is stamped with the current matchday and
 * date. The first problem returns a ReadError with a 1-based line number, or 0 for whole-file
 * problems. writeFootballTxt writes the same layout back.
 */
#include "import/FootballTxt.h"

#include "season/TextFile.h"
#include "text/Utf8.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace torvio {

namespace {

// An index plus 1 gives the weekday 1 (Mon) to 7 (Sun), as QDate::dayOfWeek counts, and the month
// 1 to 12.
const QStringList kWeekdays = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                               QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                               QStringLiteral("Sun")};
const QStringList kMonths = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                             QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                             QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                             QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

const QRegularExpression& titleLine()
{
    // Captures a four-digit year and the two digits after the slash, so "= Bundesliga 2018/19"
    // gives 2018 and 19.
    static const QRegularExpression re(QStringLiteral("^=.*\\b(\\d{4})/(\\d{2})\\b"));
    return re;
}

const QRegularExpression& matchdayLine()
{
    // Accepts an optional leading "»", as in "» Matchday 12". One to three digits are allowed, so
    // "Matchday 0" matches here and is rejected later.
    static const QRegularExpression re(QStringLiteral("^(?:\u00bb\\s*)?Matchday\\s+(\\d{1,3})$"));
    return re;
}

// "Fri Aug/24 2018" or "[Fri Sep/18]".
const QRegularExpression& dateLine()
{
    // The groups are: 1 the opening bracket, 2 the weekday, 3 the month, 4 the day, 5 the optional
    // year, 6 the closing bracket.
    static const QRegularExpression re(QStringLiteral(
        "^(\\[)?([A-Z][a-z]{2})\\s+([A-Z][a-z]{2})/(\\d{1,2})(?:\\s+(\\d{4}))?(\\])?$"));
    return re;
}

// "20.30  Home  v Away  2-1 (1-0)", the score and an "[awarded]" note optional.
const QRegularExpression& versusGame()
{
    // The time is optional, with a dot or a colon. The names are lazy so that a trailing score
    // falls into groups 3 and 4. A half-time score and an "[awarded]" note are matched but
    // dropped. Without a score, group 3 stays empty.
    static const QRegularExpression re(QStringLiteral(
        "^(?:\\d{1,2}[.:]\\d{2}\\s+)?(\\S.*?)\\s+v\\s+(\\S.*?)"
        "(?:\\s+(\\d{1,2})-(\\d{1,2})(?:\\s+\\(\\d{1,2}-\\d{1,2}\\))?(?:\\s+\\[awarded\\])?)?$"));
    return re;
}

// "20.30  Home  2-1 (1-0)  Away": names separated from the score by two blanks.
const QRegularExpression& scoreGame()
{
    // Two blanks are required on each side of the score, so a name with single blanks stays whole.
    static const QRegularExpression re(
        QStringLiteral("^(?:\\d{1,2}[.:]\\d{2}\\s+)?(\\S.*?)\\s{2,}(\\d{1,2})-(\\d{1,2})"
                       "(?:\\s+\\(\\d{1,2}-\\d{1,2}\\))?(?:\\s+\\[awarded\\])?\\s{2,}(\\S.*?)$"));
    return re;
}

// "20.30  Home  -  Away": a game of the second layout not played yet.
const QRegularExpression& unplayedGame()
{
    // The lone dash must have two blanks on each side.
    static const QRegularExpression re(
        QStringLiteral("^(?:\\d{1,2}[.:]\\d{2}\\s+)?(\\S.*?)\\s{2,}-\\s{2,}(\\S.*?)$"));
    return re;
}

ReadError fail(const QString& file, int line, const QString& message)
{
    return ReadError{file, line, message};
}

// What is left of a cut or garbled score ("3-", "x-0", "-"): a dash with at
// most three characters on either side, a digit or an empty side among them.
// Club names with a dash ("Rot-Weiss Essen") have longer parts.
bool isScoreFragment(const QString& token)
{
    // "3-" has a digit, and "-" starts with a dash, so both count. "ab-cd" fits the length but has
    // no digit and no outer dash, so it does not count. "Rot-Weiss" is too long on one side.
    static const QRegularExpression re(QStringLiteral("^[^\\s-]{0,3}-[^\\s-]{0,3}$"));
    if (!re.match(token).hasMatch())
        return false;
    const bool digit = std::any_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); });
    return digit || token.startsWith(QLatin1Char('-')) || token.endsWith(QLatin1Char('-'));
}

// The score fragment a club name holds where a game line's score was cut or
// garbled and so became part of the name ("Holstein Kiel 3-"); empty for a
// real name.
QString scoreFragmentInName(const QString& name)
{
    // Splits on single blanks, so each word of the name is checked on its own.
    const QStringList tokens = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (isScoreFragment(token))
            return token;
    }
    return {};
}

ReadError unreadableScore(const QString& file, int line, const QString& fragment)
{
    return fail(file, line, QStringLiteral("Ergebnis „%1“ nicht lesbar").arg(fragment));
}

// In a line that is no game: a score fragment where the second layout has
// its score, between two names set off by two blanks ("Home  x-0  Away").
QString scoreFragmentIn(const QString& line)
{
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    const QStringList parts = line.split(gap);
    // Only inner parts are checked, because the first and last parts are names. "Home  x-0  Away"
    // splits into three parts and tests "x-0".
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        if (isScoreFragment(parts[i]))
            return parts[i];
    }
    return {};
}

} // namespace

ReadResult<SourceSeason> readFootballTxt(const QByteArray& bytes, const QString& fileName)
{
    // The byte check runs first so the error can give the exact position. The decoder error is a
    // second guard.
    if (const qsizetype bad = firstBadUtf8Byte(bytes); bad >= 0)
        return notUtf8Error(fileName, bytes, bad);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(fileName, 0, QStringLiteral("keine UTF-8-Textdatei"));

    SourceSeason season;
    season.fileName = fileName;
    int matchday = 0;
    QDate date;
    const QStringList lines = splitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i].trimmed();
        // A byte order mark is stripped only from the first line.
        if (i == 0 && line.startsWith(QChar(0xfeff)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('='))) {
            const auto m = titleLine().match(line);
            // Only the first title line that carries a season sets the year. Later title lines,
            // and title lines without a season, are skipped.
            if (season.startYear == 0 && m.hasMatch()) {
                const int start = m.captured(1).toInt();
                // For 2018/19, (2018+1)%100 is 19, so it passes, while 2018/20 fails. For 1999/00,
                // 2000%100 is 0, which matches "00".
                if (m.captured(2).toInt() != (start + 1) % 100)
                    return fail(fileName, lineNo,
                                QStringLiteral("Saison %1/%2 ist keine Spielzeit")
                                    .arg(m.captured(1), m.captured(2)));
                season.startYear = start;
            }
            continue;
        }
        if (const auto m = matchdayLine().match(line); m.hasMatch()) {
            matchday = m.captured(1).toInt();
            if (matchday < 1)
                return fail(fileName, lineNo, QStringLiteral("Spieltag 0 gibt es nicht"));
            // Resetting the date means each matchday needs its own date line before its first
            // game.
            date = QDate();
            continue;
        }
        if (const auto m = dateLine().match(line); m.hasMatch()) {
            // The brackets must be both present or both absent.
            if (m.captured(1).isEmpty() != m.captured(6).isEmpty())
                return fail(fileName, lineNo,
                            QStringLiteral("Klammer des Datums nicht geschlossen"));
            // The year is derived from the start year, so the title line must come before the
            // first date.
            if (season.startYear == 0)
                return fail(
                    fileName, lineNo,
                    QStringLiteral("die Datei nennt keine Saison vor dem ersten Datum (Titelzeile „= … JJJJ/JJ“)"));
            const int weekday = kWeekdays.indexOf(m.captured(2)) + 1;
            const int month = kMonths.indexOf(m.captured(3)) + 1;
            if (weekday == 0 || month == 0)
                return fail(fileName, lineNo, QStringLiteral("Datum „%1“ nicht lesbar").arg(line));
            // July to December fall in the start year, January to June in the next. For 2018/19,
            // "Sep/18" gives 2018 and "Mar/3" gives 2019.
            const int year = month >= 7 ? season.startYear : season.startYear + 1;
            if (!m.captured(5).isEmpty() && m.captured(5).toInt() != year)
                return fail(fileName, lineNo,
                            QStringLiteral("Jahr %1 liegt nicht in der Saison %2/%3")
                                .arg(m.captured(5))
                                .arg(season.startYear)
                                .arg(season.startYear + 1));
            // QDate is invalid for a day the month lacks, such as Feb/30.
            date = QDate(year, month, m.captured(4).toInt());
            if (!date.isValid())
                return fail(fileName, lineNo, QStringLiteral("Datum „%1“ gibt es nicht").arg(line));
            // The weekday named in the line must be the weekday of the computed date.
            if (date.dayOfWeek() != weekday)
                return fail(fileName, lineNo,
                            QStringLiteral("Wochentag %1 passt nicht zum %2")
                                .arg(m.captured(2), date.toString(QStringLiteral("dd.MM.yyyy"))));
            continue;
        }
        SourceGame game;
        game.line = lineNo;
        // The versus layout is tried first, so a line with " v " is read that way.
        if (const auto m = versusGame().match(line); m.hasMatch()) {
            game.home = m.captured(1);
            game.away = m.captured(2);
            // Without a score, toInt() on the empty captures gives 0 goals and played stays false.
            game.played = m.capturedLength(3) > 0;
            game.homeGoals = m.captured(3).toInt();
            game.awayGoals = m.captured(4).toInt();
        } else if (const auto s = scoreGame().match(line); s.hasMatch()) {
            game.home = s.captured(1);
            game.away = s.captured(4);
            game.played = true;
            game.homeGoals = s.captured(2).toInt();
            game.awayGoals = s.captured(3).toInt();
        } else if (const auto u = unplayedGame().match(line); u.hasMatch()) {
            game.home = u.captured(1);
            game.away = u.captured(2);
        } else if (const QString fragment = scoreFragmentIn(line); !fragment.isEmpty()) {
            return unreadableScore(fileName, lineNo, fragment);
        } else {
            return fail(fileName, lineNo, QStringLiteral("Zeile nicht lesbar: „%1“").arg(line));
        }
        // A lazy name can swallow a garbled score, as in "Holstein Kiel 3- v Away", where the home
        // name becomes "Holstein Kiel 3-". Such a name is rejected here.
        for (const QString& name : {game.home, game.away}) {
            if (const QString fragment = scoreFragmentInName(name); !fragment.isEmpty())
                return unreadableScore(fileName, lineNo, fragment);
        }
        // The matchday and date checks come after parsing, so a garbled line reports its own
        // problem first.
        if (matchday == 0)
            return fail(fileName, lineNo,
                        QStringLiteral("Spiel vor der ersten Zeile „Matchday N“"));
        if (!date.isValid())
            return fail(fileName, lineNo, QStringLiteral("Spiel ohne Datumszeile davor"));
        if (game.home == game.away)
            return fail(fileName, lineNo, QStringLiteral("ein Verein spielt gegen sich selbst"));
        game.matchday = matchday;
        game.date = date;
        season.games.append(game);
    }
    if (season.startYear == 0)
        return fail(
            fileName, 0,
            QStringLiteral("die Datei nennt keine Saison (Titelzeile „= … JJJJ/JJ“ fehlt)"));
    if (season.games.isEmpty())
        return fail(fileName, 0, QStringLiteral("die Datei enthält keine Spiele"));
    return season;
}

ReadResult<SourceSeason> readFootballTxtFile(const QString& path)
{
    // A read error is passed on unchanged.
    const ReadResult<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return readFootballTxt(*bytes, path);
}

QByteArray writeFootballTxt(const SourceSeason& season)
{
    // The end year is padded to two digits, so 2009 gives "2009/10" and 1999 gives "1999/00".
    QString text = QStringLiteral("= Bundesliga %1/%2\n")
                       .arg(season.startYear)
                       .arg((season.startYear + 1) % 100, 2, 10, QLatin1Char('0'));
    int matchday = 0;
    QDate date;
    for (const SourceGame& game : season.games) {
        if (game.matchday != matchday) {
            matchday = game.matchday;
            // The date is reset so that every matchday starts with a date line, even when its date
            // equals the previous game's date.
            date = QDate();
            text += QStringLiteral("\n\u00bb Matchday %1\n").arg(matchday);
        }
        if (game.date != date) {
            date = game.date;
            // Writes no year and no brackets, since the reader derives the year from the month.
            // The day is not padded.
            text += QStringLiteral("  %1 %2/%3\n")
                        .arg(kWeekdays.value(date.dayOfWeek() - 1), kMonths.value(date.month() - 1))
                        .arg(date.day());
        }
        // Every game gets the fixed time 15.30. A score is added after two blanks only when the
        // game was played, which fits the versus layout.
        text += QStringLiteral("    15.30  %1  v %2").arg(game.home, game.away);
        if (game.played)
            text += QStringLiteral("  %1-%2").arg(game.homeGoals).arg(game.awayGoals);
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace torvio
