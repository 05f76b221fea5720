/*
 * Implements the Season storage and the text helpers for results and season names. Every result is
 * kept twice: as text in m_results and as parsed goals in m_scores. setResult writes both, and
 * resize rebuilds every array from the club count. Matchday queries reach games through
 * gameResult, which gives an empty text for an unpaired slot, so an unfinished pairing counts as
 * no result. The name helpers build "Liga" plus a "YYYY.YY" label by hand for four-digit years and
 * fall back to arg() formatting otherwise.
 */
#include "season/Season.h"

#include <stdexcept>
#include <string>

namespace torvio {

void Season::resize(int teamCount)
{
    // The check comes before any member changes, so a refused size leaves the season as it was.
    if (teamCount < 0 || teamCount > kMaxTeams)
        throw std::out_of_range("team count " + std::to_string(teamCount));
    m_teamCount = teamCount;
    m_teams.assign(teamCount, Team{});
    m_dates.assign(matchdayCount(), placeholderDate());
    // Sized for the first half only: 18 clubs give 17 matchdays of 18 slots, 306 entries.
    m_pairings.assign(size_t(firstHalfMatchdays()) * teamCount, 0);
    m_results.assign(size_t(teamCount) * teamCount, QString());
    m_scores.assign(size_t(teamCount) * teamCount, StoredScore{});
}

Season::StoredScore Season::storedScore(QStringView result)
{
    Score score;
    // Parsed goals have at most two digits, so 0 … 99 fits int8_t; a text that does not parse
    // keeps the −1 default.
    if (!parseResult(result, &score))
        return {};
    return {std::int8_t(score.home), std::int8_t(score.away)};
}

void Season::outOfRange(const char* what, int value)
{
    throw std::out_of_range(what + (" " + std::to_string(value)));
}

Team& Season::team(int index)
{
    checkTeam(index);
    return m_teams[index - 1];
}

const QString& Season::matchdayDate(int matchday) const
{
    checkMatchday(matchday);
    return m_dates[matchday - 1];
}

void Season::setMatchdayDate(int matchday, const QString& date)
{
    checkMatchday(matchday);
    m_dates[matchday - 1] = date;
}

void Season::setPairing(int slot, int matchday, int team)
{
    if (matchday < 1 || matchday > firstHalfMatchdays())
        throw std::out_of_range("first-half matchday " + std::to_string(matchday));
    if (slot < 1 || slot > m_teamCount)
        throw std::out_of_range("slot " + std::to_string(slot));
    if (team < 0 || team > m_teamCount)
        throw std::out_of_range("team index " + std::to_string(team));
    m_pairings[size_t(matchday - 1) * m_teamCount + slot - 1] = team;
}

void Season::setResult(int home, int away, const QString& result)
{
    checkTeam(home);
    checkTeam(away);
    // Ordered by home club: with 18 clubs, home 2 against away 3 lands at 1 * 18 + 2 = 20.
    const size_t index = size_t(home - 1) * m_teamCount + away - 1;
    m_results[index] = result;
    m_scores[index] = storedScore(result);
}

const QString& Season::gameResult(int game, int matchday) const
{
    return slotResult(homeTeam(game, matchday), awayTeam(game, matchday));
}

int Season::lastPlayedMatchday() const
{
    // Scanning backwards gives the highest matchday with any result, even when earlier matchdays
    // have gaps.
    for (int m = matchdayCount(); m >= 1; --m) {
        for (int g = 1; g <= gamesPerMatchday(); ++g) {
            if (!gameResult(g, m).isEmpty())
                return m;
        }
    }
    return 0;
}

bool Season::isMatchdayComplete(int matchday) const
{
    for (int g = 1; g <= gamesPerMatchday(); ++g) {
        if (gameResult(g, matchday).isEmpty())
            return false;
    }
    // A season with fewer than two clubs has no games, and none of its matchdays counts as
    // complete.
    return gamesPerMatchday() > 0;
}

int Season::firstUndatedMatchday() const
{
    int m = 1;
    while (m <= matchdayCount() && matchdayDate(m) != placeholderDate())
        ++m;
    return m;
}

bool Season::isUnsetDate(QStringView date)
{
    return date.isEmpty() || date == placeholderDate() || date == QLatin1String("TT.MM.JJJJ");
}

int Season::teamIndexByShortName(const QString& shortName) const
{
    for (int i = 1; i <= m_teamCount; ++i) {
        if (m_teams[i - 1].shortName == shortName)
            return i;
    }
    return 0;
}

int Season::favouriteIndex() const
{
    if (favouriteShort.isEmpty())
        return 0;
    return teamIndexByShortName(favouriteShort);
}

QString Season::favouriteLong() const
{
    const int fav = favouriteIndex();
    return fav > 0 ? team(fav).longName : QString();
}

QString Season::seasonLabel() const
{
    return torvio::seasonLabel(seasonFileName);
}

QString Season::shortLabel() const
{
    return torvio::shortLabel(seasonFileName);
}

int Season::startYear() const
{
    // Reads the four characters after the prefix; toInt gives 0 when they are not a number.
    return seasonFileName.mid(4, 4).toInt();
}

bool parseResult(QStringView text, Score* score)
{
    // A result is a few characters: no call into the library to find the colon.
    qsizetype colon = 0;
    while (colon < text.size() && text[colon] != QLatin1Char(':'))
        ++colon;
    if (colon == text.size())
        colon = -1;
    const auto goals = [](QStringView digits, int* value) {
        if (digits.isEmpty() || digits.size() > 2)
            return false;
        int n = 0;
        for (QChar c : digits) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            n = n * 10 + (c.unicode() - '0');
        }
        *value = n;
        return true;
    };
    Score read;
    // Each side must be one or two digits, so "100:0" fails on the left side and "12:" on the
    // empty right side.
    if (colon < 0 || !goals(text.left(colon), &read.home) ||
        !goals(text.mid(colon + 1), &read.away))
        return false;
    if (score)
        *score = read;
    return true;
}

QString resultText(const Score& score)
{
    // The bounds match the two digits parseResult accepts, so every text returned parses back to
    // the same score.
    if (score.home < 0 || score.away < 0 || score.home > 99 || score.away > 99)
        return {};
    return QStringLiteral("%1:%2").arg(score.home).arg(score.away);
}

namespace {

// "2009.10" for 2009, written into out, which holds seven characters; false
// for a year that has not four digits.
bool writeLabel(int startYear, char16_t* out)
{
    if (startYear < 1000 || startYear > 9999)
        return false;
    auto digit = [](int value) { return char16_t(u'0' + value % 10); };
    // Only the last two digits of the next year are kept: 2009 gives 10, while 1999 gives 00 and
    // the label "1999.00".
    const int next = (startYear + 1) % 100;
    out[0] = digit(startYear / 1000);
    out[1] = digit(startYear / 100);
    out[2] = digit(startYear / 10);
    out[3] = digit(startYear);
    out[4] = u'.';
    out[5] = digit(next / 10);
    out[6] = digit(next);
    return true;
}

} // namespace

// Both written by hand rather than with arg(): the all-time statistics name
// every season they read, and formatting the names cost as much as reading.
QString seasonFileNameForStartYear(int startYear)
{
    // The four letters are set and the other seven characters zero-filled; writeLabel then writes
    // positions 4 to 10.
    char16_t name[11] = {u'L', u'i', u'g', u'a'};
    if (!writeLabel(startYear, name + 4))
        return QStringLiteral("Liga") + seasonLabelForStartYear(startYear);
    return QString(reinterpret_cast<const QChar*>(name), 11);
}

QString seasonLabelForStartYear(int startYear)
{
    char16_t label[7];
    if (!writeLabel(startYear, label))
        return QStringLiteral("%1.%2").arg(startYear).arg((startYear + 1) % 100, 2, 10,
                                                          QLatin1Char('0'));
    return QString(reinterpret_cast<const QChar*>(label), 7);
}

QString seasonLabel(const QString& seasonFileName)
{
    return seasonFileName.mid(4);
}

QString shortLabel(const QString& seasonFileName)
{
    return seasonFileName.right(7);
}

} // namespace torvio
