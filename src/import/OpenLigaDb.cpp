/*
 * Reads an OpenLigaDB answer, a JSON array of matches, into a SourceSeason for one first-league
 * season, and writes a season back in that shape. readOpenLigaDb hands the bytes to a Reader that
 * holds the asked start year and file name. read checks the document as a whole, then readGame
 * checks each match in turn, and the first bad match ends the read with an error naming its
 * 1-based position. Keys are looked up in camel case with a capitalised fallback, and
 * writeOpenLigaDb can emit either spelling.
 */
#include "import/OpenLigaDb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace torvio {

namespace {

// These are upper limits for team-name length, matchday and goals; a value beyond them makes the
// match an error rather than being clipped.
constexpr int kMaxName = 100;
constexpr int kMaxMatchday = 99;
constexpr int kMaxGoals = 99;
// The reader compares each match's league against this value, and the writer stamps it on every
// match.
const QString kLeague = QStringLiteral("bl1");

// A member under its camel-case key or the same key with a capital first
// letter, as older answers spell it.
QJsonValue member(const QJsonObject& object, const char* key)
{
    // The camel-case key wins when both spellings are present; if neither exists, the result is an
    // undefined value.
    const QString camel = QLatin1String(key);
    const auto found = object.constFind(camel);
    if (found != object.constEnd())
        return *found;
    QString capital = camel;
    capital[0] = capital[0].toUpper();
    return object.value(capital);
}

std::optional<int> wholeNumber(const QJsonValue& value, int low, int high)
{
    // Only JSON numbers count, so a number written as a string, such as "2", is rejected.
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // Fractions and out-of-range values give nothing: with limits 0 to 99, 2.5 and -1 fail while
    // 3.0 passes as 3.
    if (d != std::floor(d) || d < low || d > high)
        return std::nullopt;
    return int(d);
}

// The final score among a match's results: the entry of result type 2;
// else the one named "Endergebnis" or of the kind "After90Minutes"; else
// the one with the highest resultOrderID. Null when none is found.
QJsonObject finalResult(const QJsonArray& results)
{
    QJsonObject byName;
    QJsonObject byOrder;
    int highestOrder = -1;
    for (const QJsonValue& value : results) {
        const QJsonObject entry = value.toObject();
        // A result of type 2 is returned at once, even when an entry matching by name came
        // earlier.
        if (wholeNumber(member(entry, "resultTypeID"), 2, 2))
            return entry;
        // When several entries match by name or kind, the last of them is kept.
        if (member(entry, "resultName").toString() == QLatin1String("Endergebnis") ||
            member(entry, "resultTypeKind").toString() == QLatin1String("After90Minutes"))
            byName = entry;
        // The comparison is strictly greater, so among equal resultOrderIDs the first entry stays.
        if (const auto order = wholeNumber(member(entry, "resultOrderID"), 0, 1000);
            order && *order > highestOrder) {
            highestOrder = *order;
            byOrder = entry;
        }
    }
    // Empty results, or entries with none of these marks, give an empty object, which readGame
    // treats as having no score.
    return byName.isEmpty() ? byOrder : byName;
}

class Reader
{
public:
    Reader(int startYear, const QString& fileName) : m_startYear(startYear), m_file(fileName) {}

    // Checks run in this order: size, JSON syntax, top-level array, at least one match, and at
    // most kMaxAnswerGames matches. Only then are the matches read.
    ReadResult<SourceSeason> read(const QByteArray& bytes)
    {
        if (bytes.size() > kMaxAnswerBytes)
            return ReadError{m_file, 0, answerTooLarge()};
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
        if (parse.error != QJsonParseError::NoError)
            return ReadError{m_file, 0,
                             QStringLiteral("kein vollständiges JSON (Fehler bei Byte %1)")
                                 .arg(parse.offset)};
        if (!document.isArray())
            return ReadError{m_file, 0, QStringLiteral("die Antwort ist keine Liste von Spielen")};
        const QJsonArray matches = document.array();
        if (matches.isEmpty())
            return ReadError{m_file, 0,
                             QStringLiteral("die Antwort enthält keine Spiele der Saison %1/%2")
                                 .arg(m_startYear)
                                 .arg((m_startYear + 1) % 100, 2, 10, QLatin1Char('0'))};
        if (matches.size() > kMaxAnswerGames)
            return ReadError{m_file, 0,
                             QStringLiteral("mehr als %1 Spiele in der Antwort").arg(kMaxAnswerGames)};

        SourceSeason season;
        season.fileName = m_file;
        season.startYear = m_startYear;
        for (qsizetype i = 0; i < matches.size(); ++i) {
            // Matches are numbered from 1, and that number takes the place of a line in game.line
            // and in error messages.
            auto game = readGame(matches.at(i), int(i + 1));
            if (!game)
                return game.error();
            season.games.append(*game);
        }
        return season;
    }

private:
    ReadError error(int match, const QString& message) const
    {
        return ReadError{m_file, match, QStringLiteral("Spiel %1: %2").arg(match).arg(message)};
    }

    ReadResult<SourceGame> readGame(const QJsonValue& value, int match) const
    {
        if (!value.isObject())
            return error(match, QStringLiteral("kein JSON-Objekt"));
        const QJsonObject object = value.toObject();

        // What the answer says about its league and season must be what was asked.
        const QJsonValue league = member(object, "leagueShortcut");
        // The league field may be absent. If present, it must equal bl1 in any letter case; a
        // non-string value reads as empty text and fails.
        if (!league.isUndefined() && league.toString().compare(kLeague, Qt::CaseInsensitive) != 0)
            return error(match, QStringLiteral("gehört zur Liga „%1“, gefragt war %2")
                                    .arg(league.toVariant().toString(), kLeague));
        const QJsonValue seasonValue = member(object, "leagueSeason");
        if (!seasonValue.isUndefined()) {
            // A numeric season is printed without decimals, so both 2024 and "2024" match a start
            // year of 2024.
            const QString text = seasonValue.isDouble()
                                     ? QString::number(seasonValue.toDouble(), 'f', 0)
                                     : seasonValue.toString();
            if (text != QString::number(m_startYear))
                return error(match, QStringLiteral("gehört zur Saison „%1“, gefragt war %2")
                                        .arg(seasonValue.toVariant().toString())
                                        .arg(m_startYear));
        }

        SourceGame game;
        game.line = match;
        const auto matchday =
            wholeNumber(member(member(object, "group").toObject(), "groupOrderID"), 1, kMaxMatchday);
        if (!matchday)
            return error(match, QStringLiteral("kein Spieltag (group.groupOrderID 1 bis %1)")
                                    .arg(kMaxMatchday));
        game.matchday = *matchday;

        const QString kickOff = member(object, "matchDateTime").toString();
        // Only the date is captured; time and offset are checked for form and then ignored, so
        // "2024-08-23T23:30:00-02:00" gives 23 August 2024 as written, without conversion.
        static const QRegularExpression isoTime(
            QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})T\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(Z|[+-]\\d{2}:\\d{2})?$"));
        const auto timeMatch = isoTime.match(kickOff);
        // A well-formed but impossible date such as 2024-02-30 gives an invalid QDate, which is
        // caught below.
        game.date = timeMatch.hasMatch()
                        ? QDate::fromString(timeMatch.captured(1), QStringLiteral("yyyy-MM-dd"))
                        : QDate();
        if (!game.date.isValid())
            return error(match, QStringLiteral("Anstoß „%1“ nicht lesbar").arg(kickOff.left(40)));
        // For a start year of 2024, a kick-off on 30 June 2025 is accepted and one on 1 July 2025
        // is not.
        if (game.date < QDate(m_startYear, 7, 1) || game.date > QDate(m_startYear + 1, 6, 30))
            return error(match, QStringLiteral("Anstoß %1 liegt nicht in der Saison %2/%3")
                                    .arg(game.date.toString(QStringLiteral("dd.MM.yyyy")))
                                    .arg(m_startYear)
                                    .arg((m_startYear + 1) % 100, 2, 10, QLatin1Char('0')));

        // Names are trimmed before the checks, so a name of only spaces counts as empty, and the
        // home-away comparison is exact.
        game.home = member(member(object, "team1").toObject(), "teamName").toString().trimmed();
        game.away = member(member(object, "team2").toObject(), "teamName").toString().trimmed();
        for (const QString* name : {&game.home, &game.away}) {
            if (name->isEmpty() || name->size() > kMaxName)
                return error(match, QStringLiteral("ein Verein ohne lesbaren Namen (teamName)"));
        }
        if (game.home == game.away)
            return error(match, QStringLiteral("„%1“ spielt gegen sich selbst").arg(game.home));

        const QJsonValue finished = member(object, "matchIsFinished");
        if (!finished.isBool())
            return error(match, QStringLiteral("matchIsFinished fehlt"));
        const QJsonValue results = member(object, "matchResults");
        // A null or missing matchResults is read as an empty list of results.
        if (!results.isArray() && !results.isNull() && !results.isUndefined())
            return error(match, QStringLiteral("matchResults ist keine Liste"));
        const QJsonObject final = finalResult(results.toArray());
        // A finished match without a usable result stays unplayed, like a fixture, and the results
        // of an unfinished match are ignored.
        if (finished.toBool() && !final.isEmpty()) {
            const auto home = wholeNumber(member(final, "pointsTeam1"), 0, kMaxGoals);
            const auto away = wholeNumber(member(final, "pointsTeam2"), 0, kMaxGoals);
            if (!home || !away)
                return error(match, QStringLiteral("Endergebnis nicht lesbar (Tore 0 bis %1)")
                                        .arg(kMaxGoals));
            game.played = true;
            game.homeGoals = *home;
            game.awayGoals = *away;
        }
        return game;
    }

    int m_startYear;
    QString m_file;
};

} // namespace

ReadResult<SourceSeason> readOpenLigaDb(const QByteArray& bytes, int startYear,
                                        const QString& fileName)
{
    return Reader(startYear, fileName).read(bytes);
}

QByteArray writeOpenLigaDb(const SourceSeason& season, JsonKeys keys)
{
    const auto key = [keys](const char* camel) {
        QString name = QLatin1String(camel);
        if (keys == JsonKeys::Capitalised)
            name[0] = name[0].toUpper();
        return name;
    };
    // resultOrderID equals the type, so the type 2 entry also has the highest order.
    const auto result = [&](int type, int home, int away) {
        return QJsonObject{{key("resultTypeID"), type},
                           {key("resultOrderID"), type},
                           {key("pointsTeam1"), home},
                           {key("pointsTeam2"), away}};
    };
    QJsonArray matches;
    for (const SourceGame& game : season.games) {
        QJsonArray results;
        if (game.played) {
            // The type 1 entry of 0:0 comes first, so reading back depends on finalResult
            // preferring type 2 over the first entry.
            results.append(result(1, 0, 0));
            results.append(result(2, game.homeGoals, game.awayGoals));
        }
        // Kick-off is always written as 15:30 on the game's date, and game.line is not written, so
        // a read-back game gets its position as line.
        matches.append(QJsonObject{
            {key("leagueShortcut"), kLeague},
            {key("leagueSeason"), season.startYear},
            {key("group"), QJsonObject{{key("groupOrderID"), game.matchday}}},
            {key("matchDateTime"),
             game.date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T15:30:00")},
            {key("team1"), QJsonObject{{key("teamName"), game.home}}},
            {key("team2"), QJsonObject{{key("teamName"), game.away}}},
            {key("matchIsFinished"), game.played},
            {key("matchResults"), results},
        });
    }
    return QJsonDocument(matches).toJson(QJsonDocument::Compact);
}

} // namespace torvio
