#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace torvio {

// How a tip scores: exact result, right goal difference, right tendency.
// "3-2-1" is the default; a round may choose "4-3-2".
enum class TipRule { ThreeTwoOne, FourThreeTwo };
QString tipRuleName(TipRule rule);
std::optional<TipRule> tipRuleByName(const QString& name);

// The tips on one game: the clubs by short name and one tip per player, in
// the order of the players; an empty text is no tip.
struct TipGame
{
    int matchday = 0;
    QString home;
    QString away;
    QStringList tips;

    bool operator==(const TipGame&) const = default;
};

// The Tipprunde of one season: its scoring rule, the players in their
// order and what they tipped. Nothing the results decide is kept here: the
// points are computed from the season whenever they are shown.
//
// A tip belongs to its game by matchday and clubs, not by the game's place
// on the matchday, so that a changed pairing never hands a tip to another
// game. The games stand ordered by matchday, within a matchday in the order
// their first tip came; a game without any tip is not kept.
class TipRound
{
public:
    TipRule rule = TipRule::ThreeTwoOne;

    const QStringList& players() const { return m_players; }
    const std::vector<TipGame>& games() const { return m_games; }
    bool isEmpty() const { return m_players.isEmpty() && m_games.empty(); }

    // The player of that name in any letter case; -1 when there is none.
    int playerIndex(const QString& name) const;
    // The name must pass playerNameProblem.
    void addPlayer(const QString& name);
    void renamePlayer(int player, const QString& name);
    // Removes the player's tips too; the tips of the others stay.
    void removePlayer(int player);

    // The tip of a player on a game; empty when there is none.
    QString tip(int matchday, const QString& home, const QString& away, int player) const;
    // Sets (or with an empty text removes) a tip. The text must be a tip
    // (isTipText) or empty.
    void setTip(int matchday, const QString& home, const QString& away, int player,
                const QString& tip);
    // The game entry, or null when no one tipped it.
    const TipGame* game(int matchday, const QString& home, const QString& away) const;

    bool operator==(const TipRound&) const = default;

private:
    QStringList m_players;
    std::vector<TipGame> m_games;
};

// Why a name cannot be a player's name, or an empty text when it can: it is
// the trimmed name, not empty, at most kMaxPlayerName characters, without
// "|" and control characters, and no other player (except the one of index
// except, when renaming) bears it in any letter case.
inline constexpr int kMaxPlayerName = 30;
QString playerNameProblem(const TipRound& round, const QString& name, int except = -1);

// Whether a text is a tip: a result of the program's one grammar ("2:1").
bool isTipText(const QString& text);

} // namespace torvio
