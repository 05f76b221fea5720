/*
 * Keeps the players and tips of a Tipprunde and checks player names. Players are matched by their
 * trimmed name in any letter case, and tips are keyed by matchday and the clubs' short names.
 * Every game holds one tip text per player, in player order, so adding or removing a player adds
 * or removes that column in every game. setTip and removePlayer drop a game as soon as all its
 * tips are empty.
 */
#include "tipp/TipRound.h"

#include "season/Season.h"

#include <QList>

#include <algorithm>

namespace torvio {

QString tipRuleName(TipRule rule)
{
    return rule == TipRule::FourThreeTwo ? QStringLiteral("4-3-2") : QStringLiteral("3-2-1");
}

std::optional<TipRule> tipRuleByName(const QString& name)
{
    // Only the exact texts tipRuleName produces match; any other text, including one with
    // surrounding spaces, gives nullopt.
    for (TipRule rule : {TipRule::ThreeTwoOne, TipRule::FourThreeTwo}) {
        if (name == tipRuleName(rule))
            return rule;
    }
    return std::nullopt;
}

int TipRound::playerIndex(const QString& name) const
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < m_players.size(); ++i) {
        // Compared without letter case, so "anna" finds "Anna"; the first match wins.
        if (m_players[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TipRound::addPlayer(const QString& name)
{
    m_players << name.trimmed();
    // Every game gains an empty tip for the new player, which keeps each tips list as long as the
    // player list.
    for (TipGame& g : m_games)
        g.tips << QString();
}

void TipRound::renamePlayer(int player, const QString& name)
{
    if (player >= 0 && player < m_players.size())
        m_players[player] = name.trimmed();
}

void TipRound::removePlayer(int player)
{
    if (player < 0 || player >= m_players.size())
        return;
    m_players.removeAt(player);
    for (TipGame& g : m_games)
        g.tips.removeAt(player);
    // Dropping a column can leave games whose remaining tips are all empty; those are erased so
    // that no game without a tip is kept.
    std::erase_if(m_games, [](const TipGame& g) {
        return std::all_of(g.tips.begin(), g.tips.end(), [](const QString& t) { return t.isEmpty(); });
    });
}

const TipGame* TipRound::game(int matchday, const QString& home, const QString& away) const
{
    for (const TipGame& g : m_games) {
        if (g.matchday == matchday && g.home == home && g.away == away)
            return &g;
    }
    return nullptr;
}

QString TipRound::tip(int matchday, const QString& home, const QString& away, int player) const
{
    const TipGame* g = game(matchday, home, away);
    return g ? g->tips.value(player) : QString();
}

void TipRound::setTip(int matchday, const QString& home, const QString& away, int player,
                      const QString& tip)
{
    if (player < 0 || player >= m_players.size())
        return;
    auto found = std::find_if(m_games.begin(), m_games.end(), [&](const TipGame& g) {
        return g.matchday == matchday && g.home == home && g.away == away;
    });
    if (found == m_games.end()) {
        // Clearing a tip on a game without an entry changes nothing, so no entry is created for
        // it.
        if (tip.isEmpty())
            return;
        // After the last game of its matchday, before the first of a later one.
        const auto place = std::find_if(m_games.begin(), m_games.end(),
                                        [&](const TipGame& g) { return g.matchday > matchday; });
        TipGame added{matchday, home, away, QStringList()};
        for (int i = 0; i < m_players.size(); ++i)
            added.tips << QString();
        // The entry goes before the first game of a later matchday, or at the end when there is
        // none. Example: with games of matchdays 1, 1 and 3, a first tip on matchday 2 lands
        // before the game of matchday 3.
        found = m_games.insert(place, added);
    }
    // The player index was checked above, and every entry has one tip per player, so the index is
    // in range.
    found->tips[player] = tip;
    // Clearing the last non-empty tip of a game erases its entry.
    if (std::all_of(found->tips.begin(), found->tips.end(), [](const QString& t) { return t.isEmpty(); }))
        m_games.erase(found);
}

QString playerNameProblem(const TipRound& round, const QString& name, int except)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Der Name ist leer.");
    if (trimmed.size() > kMaxPlayerName)
        return QStringLiteral("Ein Name hat höchstens %1 Zeichen.").arg(kMaxPlayerName);
    if (trimmed.contains(QLatin1Char('|')))
        return QStringLiteral("Ein Name darf kein „|“ enthalten.");
    // Working on code points means a character beyond U+FFFF is judged as one character, not as
    // two surrogate halves.
    const QList<uint> characters = trimmed.toUcs4();
    if (!std::all_of(characters.begin(), characters.end(), [](uint c) { return QChar::isPrint(char32_t(c)); }))
        return QStringLiteral("Ein Name darf keine Steuerzeichen enthalten.");
    const int other = round.playerIndex(trimmed);
    // The except index lets players rename themselves to another letter case of their own name.
    if (other >= 0 && other != except)
        return QStringLiteral("Den Spieler „%1“ gibt es schon.").arg(round.players().at(other));
    return QString();
}

bool isTipText(const QString& text)
{
    // A tip follows exactly the grammar of a result.
    return isResult(text);
}

} // namespace torvio
