#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace torvio {

struct Team
{
    QString shortName; // at most 5 characters; identifies the club in every season
    QString longName;
    int deduction = 0; // points deducted; 99 annuls points and minus points
    QString marker;    // "", or a combination of A (promoted), M (champion), P (cup winner)

    bool operator==(const Team&) const = default;
};

// The goals of a result.
struct Score
{
    int home = 0;
    int away = 0;
};
// The one grammar of a result, for entry, check, import and counting: the
// home goals, a colon, the away goals, each one or two digits ("2:1",
// "10:0", "03:1"). False for anything else ("", "12:", "1:2:3", "100:0",
// "1-2"), which then is no game played; score may be null.
bool parseResult(QStringView text, Score* score);
inline bool isResult(QStringView text)
{
    return parseResult(text, nullptr);
}
// One season of the league: its clubs, matchday dates, the pairings of the
// first half and every result. Clubs, matchdays and slots count from 1, as
// everywhere in the program; every accessor checks its range and throws
// std::out_of_range on a fault, so a wrong index never reads foreign memory.
//
// Only matchdays 1 … n − 1 are stored. Matchday n − 1 + k is matchday k with
// home and away exchanged, so the second half can never disagree with the
// first.
class Season
{
public:
    static constexpr int kMaxTeams = 22;

    Season() = default;
    explicit Season(int teamCount) { resize(teamCount); }

    // Sets the number of clubs and empties clubs, dates, pairings and results.
    void resize(int teamCount);

    QString seasonFileName;
    int pointsPerWin = 3;
    int relegatedCount = 0;
    QString favouriteShort;

    int teamCount() const { return m_teamCount; }
    int matchdayCount() const { return m_teamCount < 2 ? 0 : 2 * (m_teamCount - 1); }
    int firstHalfMatchdays() const { return m_teamCount < 2 ? 0 : m_teamCount - 1; }
    int gamesPerMatchday() const { return m_teamCount / 2; }

    const Team& team(int index) const;
    Team& team(int index);

    const QString& matchdayDate(int matchday) const;
    void setMatchdayDate(int matchday, const QString& date);

    // Team index in the slot, or 0 for a slot not yet paired. Slots 2j − 1 and
    // 2j hold home and away of game j.
    int pairing(int slot, int matchday) const;
    void setPairing(int slot, int matchday, int team); // first half only
    // The slots 1 … n of a first-half matchday at once, for a walk over
    // every game (the matchday is checked once, not each slot).
    const int* firstHalfSlots(int matchday) const
    {
        if (matchday < 1 || matchday > firstHalfMatchdays())
            outOfRange("first-half matchday", matchday);
        return m_pairings.data() + size_t(matchday - 1) * m_teamCount;
    }
    int homeTeam(int game, int matchday) const { return pairing(2 * game - 1, matchday); }
    int awayTeam(int game, int matchday) const { return pairing(2 * game, matchday); }

    const QString& result(int home, int away) const;
    void setResult(int home, int away, const QString& result);
    // The goals of the stored result, parsed once when it was set: false
    // for a result that does not parse (parseResult), a game not played.
    bool resultScore(int home, int away, Score* score) const;

    // The result of game j of a matchday, or an empty text when a slot is
    // unpaired.
    const QString& gameResult(int game, int matchday) const;
    // The result of the clubs of a game's two slots, as gameResult gives it:
    // empty where a slot holds no club (0).
    const QString& slotResult(int home, int away) const;

    // Derived values, always computed from the stored fields.
    int lastPlayedMatchday() const;
    // Every game of the matchday is paired and has a result.
    bool isMatchdayComplete(int matchday) const;
    // The first matchday still dated with the placeholder of a new season
    // ("Datum"), up to which result lists run; matchdayCount() + 1 when
    // every matchday has a date.
    int firstUndatedMatchday() const;
    // The date a new season's matchdays carry until they get one.
    static QString placeholderDate() { return QStringLiteral("Datum"); }
    // A date not set yet: empty, the placeholder, or the form "TT.MM.JJJJ"
    // that some files hold.
    static bool isUnsetDate(QStringView date);
    int firstMatchday() const { return lastPlayedMatchday() > 0 ? 1 : 0; }
    int favouriteIndex() const;
    QString favouriteLong() const;
    // Index of the club with this short name (exact match), 0 when none.
    int teamIndexByShortName(const QString& shortName) const;

    // "Liga2009.10" → "2009.10"; start year 2009.
    QString seasonLabel() const;
    int startYear() const;
    QString shortLabel() const;

    bool operator==(const Season&) const = default;

private:
    // The reader fills a season straight into the storage below, in its
    // order, having checked every value itself.
    friend class SeasonFileReader;

    // Inline, with the throw out of line: the game walks of every table and
    // statistic read pairings and results through these checks.
    void checkTeam(int index) const
    {
        if (index < 1 || index > m_teamCount)
            outOfRange("team index", index);
    }
    void checkMatchday(int matchday) const
    {
        if (matchday < 1 || matchday > matchdayCount())
            outOfRange("matchday", matchday);
    }
    [[noreturn]] static void outOfRange(const char* what, int value);

    int m_teamCount = 0;
    std::vector<Team> m_teams;          // [team − 1]
    std::vector<QString> m_dates;       // [matchday − 1]
    std::vector<int> m_pairings;        // [(matchday − 1) * n + slot − 1], first half
    std::vector<QString> m_results;     // [(home − 1) * n + away − 1]
    // The goals of each result as parseResult reads them, beside the text so
    // that a table or statistic walking every game never parses one again;
    // −1 where the result does not parse. Set wherever a result is.
    struct StoredScore
    {
        std::int8_t home = -1;
        std::int8_t away = -1;
        bool operator==(const StoredScore&) const = default;
    };
    static StoredScore storedScore(QStringView result);
    std::vector<StoredScore> m_scores; // same index as m_results
};

inline const Team& Season::team(int index) const
{
    checkTeam(index);
    return m_teams[size_t(index - 1)];
}

inline int Season::pairing(int slot, int matchday) const
{
    checkMatchday(matchday);
    if (slot < 1 || slot > m_teamCount)
        outOfRange("slot", slot);
    const int half = firstHalfMatchdays();
    if (matchday <= half)
        return m_pairings[size_t(matchday - 1) * m_teamCount + slot - 1];
    // Second half: the same game of matchday k with home and away exchanged.
    const int mirrored = (slot % 2 == 1) ? slot + 1 : slot - 1;
    return m_pairings[size_t(matchday - half - 1) * m_teamCount + mirrored - 1];
}

inline const QString& Season::result(int home, int away) const
{
    checkTeam(home);
    checkTeam(away);
    return m_results[size_t(home - 1) * m_teamCount + away - 1];
}

inline bool Season::resultScore(int home, int away, Score* score) const
{
    checkTeam(home);
    checkTeam(away);
    const StoredScore stored = m_scores[size_t(home - 1) * m_teamCount + away - 1];
    if (stored.home < 0)
        return false;
    *score = {stored.home, stored.away};
    return true;
}

inline const QString& Season::slotResult(int home, int away) const
{
    static const QString none;
    return home == 0 || away == 0 ? none : result(home, away);
}

// Win, draw or defeat: for one side of a game, from its goals and the
// other side's. Every table, series and form line classifies by this.
enum class GameOutcome { Win, Draw, Defeat };
constexpr GameOutcome outcomeOf(int own, int other)
{
    return own > other ? GameOutcome::Win : own == other ? GameOutcome::Draw : GameOutcome::Defeat;
}
constexpr GameOutcome homeOutcome(const Score& score)
{
    return outcomeOf(score.home, score.away);
}
constexpr GameOutcome awayOutcome(const Score& score)
{
    return outcomeOf(score.away, score.home);
}
// How many games of a set ended in a home win, a draw and an away win.
struct OutcomeCounts
{
    long long homeWins = 0;
    long long draws = 0;
    long long awayWins = 0;

    void add(const Score& score)
    {
        const GameOutcome outcome = homeOutcome(score);
        ++(outcome == GameOutcome::Win ? homeWins : outcome == GameOutcome::Draw ? draws : awayWins);
    }
};
// The letter series and form lines write for an outcome: "S", "U", "N"
// (Sieg, Unentschieden, Niederlage), or in lower case.
constexpr char outcomeLetter(GameOutcome outcome, bool lowerCase = false)
{
    const char letter = outcome == GameOutcome::Win ? 'S' : outcome == GameOutcome::Draw ? 'U' : 'N';
    return lowerCase ? char(letter - 'A' + 'a') : letter;
}

// The result text of a score, "2:1"; empty when a goal count has more than
// two digits, which no result can hold.
QString resultText(const Score& score);

// "Liga" + start year + "." + last two digits of the next year.
QString seasonFileNameForStartYear(int startYear);
// The label of the season starting in startYear: "2009.10" for 2009.
QString seasonLabelForStartYear(int startYear);
// The label in a season file name: what follows "Liga" ("Liga2009.10" →
// "2009.10"); it names the season's carry-over and notes files.
QString seasonLabel(const QString& seasonFileName);
// The last seven characters of a season file name, as captions show it.
QString shortLabel(const QString& seasonFileName);

} // namespace torvio
