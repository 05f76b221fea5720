/*
 * Turns a read result file into an ImportPlan for its season file without writing anything.
 * planImport runs a Planner once. It reads the register and name table, accepts the user's new
 * clubs (only when the season file is missing) and extra spellings, and maps every spelling to a
 * short name. It then checks the games and either fills a loaded season or builds a new one from
 * the previous season. Every problem is collected in the result, and any problem voids the plan.
 * reportLines summarises the plan for the user, and writeImport then writes the register
 * additions, the name table spellings and finally the season file.
 */
#include "import/SeasonImport.h"

#include "import/ClubNames.h"
#include "import/NewClubs.h"
#include "season/DataFolder.h"
#include "season/NewSeason.h"
#include "season/SeasonStore.h"
#include "season/TeamRegister.h"
#include "standings/Table.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace torvio {

namespace {

// The form used for every matchday date written to a season, e.g. 13.09.2025.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// A game with its clubs matched to short names.
struct Game
{
    // Points into the games of the source season, which the Planner holds by reference and never
    // changes.
    const SourceGame* source = nullptr;
    // Short names; empty when the spelling could not be resolved.
    QString home;
    QString away;
};

// An empty text marks a score the season file cannot hold, which checkGames reports for played
// games.
QString resultText(const SourceGame& game)
{
    return torvio::resultText(Score{game.homeGoals, game.awayGoals});
}

// Long names compared with umlauts as their base letters.
QString sortKey(QString name)
{
    // The replacements run before case folding, so "Ü" and "ü" both end as "u" and "ß" sorts as
    // "ss".
    static const QList<std::pair<QString, QString>> folds = {
        {QStringLiteral("ä"), QStringLiteral("a")}, {QStringLiteral("ö"), QStringLiteral("o")},
        {QStringLiteral("ü"), QStringLiteral("u")}, {QStringLiteral("Ä"), QStringLiteral("A")},
        {QStringLiteral("Ö"), QStringLiteral("O")}, {QStringLiteral("Ü"), QStringLiteral("U")},
        {QStringLiteral("ß"), QStringLiteral("ss")}};
    for (const auto& [from, to] : folds)
        name.replace(from, to);
    return name.toCaseFolded();
}

// The date on which most games of each matchday were played; the earliest
// of equally frequent dates, so a postponed game does not move its matchday.
QMap<int, QDate> matchdayDates(const QList<Game>& games)
{
    // Per matchday, how many games fell on each date. For example, one game on 12.09, six on 13.09
    // and two on 14.09 give 13.09. QMap visits dates in ascending order and only a strictly larger
    // count replaces the best, so on a tie the earlier date stays.
    QMap<int, QMap<QDate, int>> counts;
    for (const Game& game : games)
        ++counts[game.source->matchday][game.source->date];
    QMap<int, QDate> dates;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QDate best;
        int most = 0;
        for (auto d = it->cbegin(); d != it->cend(); ++d) {
            if (d.value() > most) {
                most = d.value();
                best = d.key();
            }
        }
        dates.insert(it.key(), best);
    }
    return dates;
}

// Used once: the constructor gathers the inputs and run builds the result. Each step appends to
// m_result, and later steps are skipped once it holds errors.
class Planner
{
public:
    Planner(const SourceSeason& source, const DataFolder& folder, const ClubNames& names,
            const ImportOptions& options)
        : m_source(source), m_folder(folder), m_names(names), m_options(options)
    {
        m_result.plan.fileName = seasonFileNameForStartYear(source.startYear);
        m_result.plan.origin = source.origin;
        m_result.plan.nameTable = names.path();
        // On a read failure m_register stays empty, and the error recorded here makes run return
        // before any club is matched.
        const auto entries = readRegisterFile(folder.find(DataFolder::registerFileName()));
        if (entries)
            m_register = *entries;
        else
            m_result.errors.append(entries.error());
        // A null read error means the name table was read without a problem.
        if (!names.readError().isNull())
            m_result.errors.append(names.readError());
    }

    ImportResult run()
    {
        ImportPlan& plan = m_result.plan;
        // Whether the season file exists chooses between updating it and creating it. New clubs
        // are only accepted for a created file.
        const bool exists = m_folder.contains(plan.fileName);
        // Runs before addSameClubs, so the register that sameClubProblem and resolveClub see
        // already holds the clubs added for this plan.
        if (!exists)
            addNewClubs();
        addSameClubs();
        // A damaged register or name table would match clubs wrongly.
        if (!m_result.errors.isEmpty() || !matchClubs() || !checkGames())
            return m_result;
        if (exists) {
            auto loaded = loadSeason(m_folder, plan.fileName);
            if (!loaded) {
                m_result.errors.append(loaded.error());
                return m_result;
            }
            plan.season = std::move(*loaded);
            update();
        } else {
            plan.createsFile = true;
            create();
        }
        // An error in update or create leaves no partly built plan behind.
        if (!m_result.ok())
            m_result.plan = ImportPlan{};
        return m_result;
    }

private:
    void error(int line, const QString& message)
    {
        m_result.errors.append(ReadError{m_source.fileName, line, message});
    }

    // Searches the register including the clubs added for this plan; empty when the short name is
    // unknown.
    QString longName(const QString& shortName) const
    {
        for (const RegisterEntry& entry : m_register) {
            if (entry.shortName == shortName)
                return entry.longName;
        }
        return {};
    }

    // The register and name table come first; after them come the spellings the user added for
    // this plan. Empty when neither knows the spelling.
    QString resolve(const QString& spelling) const
    {
        const QString known = resolveClub(m_register, m_names, spelling);
        if (!known.isEmpty())
            return known;
        for (const RegisterEntry& same : m_result.plan.addedSpellings) {
            if (same.longName == spelling)
                return same.shortName;
        }
        return {};
    }

    // The spellings the user named as clubs of the register join the name
    // table for this plan.
    void addSameClubs()
    {
        // A spelling that already resolves is not added again, so the name table never gets it
        // twice.
        for (const RegisterEntry& entry : m_options.sameClubs) {
            if (const QString problem = sameClubProblem(entry, m_register, m_names);
                !problem.isEmpty())
                error(0, problem);
            else if (resolve(entry.longName).isEmpty())
                m_result.plan.addedSpellings.append(entry);
        }
    }

    // The clubs the user agreed to add join the register for this plan.
    void addNewClubs()
    {
        QList<RegisterEntry>& added = m_result.plan.addedClubs;
        for (const RegisterEntry& entry : m_options.newClubs) {
            // newClubProblem is given the entries accepted so far as well as the register, so each
            // entry is checked against the earlier ones too.
            if (const QString problem = newClubProblem(entry, m_register, added);
                !problem.isEmpty())
                error(0, problem);
            else
                added.append(entry);
        }
        // Added only after the loop; from here on, matching and long names see the new clubs.
        m_register += added;
    }

    // Every spelling to its short name; every unknown spelling is reported
    // once, with the first line it stands on.
    bool matchClubs()
    {
        // Keyed by spelling, so a spelling unknown in thirty games is reported once, at the line
        // of its first game.
        QSet<QString> reported;
        for (const SourceGame& game : m_source.games) {
            // Every game is kept, even an unmatched one; the result is only usable when no error
            // was reported.
            Game matched{&game, resolve(game.home), resolve(game.away)};
            for (const auto& [name, shortName] :
                 {std::pair{game.home, matched.home}, std::pair{game.away, matched.away}}) {
                if (shortName.isEmpty() && !reported.contains(name)) {
                    reported.insert(name);
                    error(game.line, unknownClubMessage(name));
                }
            }
            m_games.append(matched);
        }
        return m_result.ok();
    }

    QString unknownClubMessage(const QString& name) const
    {
        QString message = QStringLiteral("unbekannter Verein „%1“ (nicht in %2)")
                              .arg(name, ClubNames::fileName());
        // Register clubs that resemble the unknown spelling are suggested in the message.
        if (const QStringList alike = lookAlikes(name, m_register); !alike.isEmpty())
            message += QStringLiteral("; er gleicht %1").arg(alike.join(QStringLiteral(", ")));
        return message;
    }

    // Each pairing of home and away club once; a club never against itself;
    // a score a season file can hold.
    bool checkGames()
    {
        // Maps each (home, away) pair of short names to the line of its first game. The order
        // counts, so A–B and B–A are the two legs and both are allowed.
        QHash<std::pair<QString, QString>, int> seen;
        for (const Game& game : m_games) {
            // A played game whose score gives no result text, which the message words as more than
            // two digits on a side.
            if (game.source->played && resultText(*game.source).isEmpty())
                error(game.source->line,
                      QStringLiteral("%1:%2 ist kein Ergebnis (höchstens zwei Ziffern je Seite)")
                          .arg(game.source->homeGoals)
                          .arg(game.source->awayGoals));
            // Compared by short name, so two different spellings of the same club are caught as
            // well. The duplicate check is skipped for such a game.
            if (game.home == game.away) {
                error(game.source->line, QStringLiteral("„%1“ und „%2“ sind derselbe Verein")
                                             .arg(game.source->home, game.source->away));
                continue;
            }
            const auto key = std::pair{game.home, game.away};
            if (seen.contains(key))
                error(game.source->line, QStringLiteral("das Spiel %1 – %2 steht schon in Zeile %3")
                                             .arg(game.source->home, game.source->away)
                                             .arg(seen.value(key)));
            else
                seen.insert(key, game.source->line);
        }
        return m_result.ok();
    }

    // Stops at the first game whose matchday lies above the season's count.
    bool checkMatchdays(int matchdayCount)
    {
        for (const Game& game : m_games) {
            if (game.source->matchday > matchdayCount) {
                error(game.source->line,
                      QStringLiteral("Spieltag %1 gibt es nicht; die Saison hat %2")
                          .arg(game.source->matchday)
                          .arg(matchdayCount));
                return false;
            }
        }
        return true;
    }

    void update()
    {
        ImportPlan& plan = m_result.plan;
        Season& season = plan.season;
        QSet<QString> reported;
        for (const Game& game : m_games) {
            for (const auto& [spelling, shortName] : {std::pair{game.source->home, game.home},
                                                      std::pair{game.source->away, game.away}}) {
                // teamIndexByShortName gives 0 for a club the season does not hold, since team
                // indices start at 1. Each such club is reported once.
                if (season.teamIndexByShortName(shortName) == 0 && !reported.contains(shortName)) {
                    reported.insert(shortName);
                    error(game.source->line,
                          QStringLiteral("„%1“ (%2) spielt nicht in der Saison %3")
                              .arg(spelling, shortName, season.seasonLabel()));
                }
            }
        }
        // No value is changed unless every club plays in the season and every matchday exists.
        if (!m_result.ok() || !checkMatchdays(season.matchdayCount()))
            return;

        for (const Game& game : m_games) {
            // A fixture brings no result.
            if (!game.source->played)
                continue;
            const int home = season.teamIndexByShortName(game.home);
            const int away = season.teamIndexByShortName(game.away);
            const QString stored = season.result(home, away);
            const QString imported = resultText(*game.source);
            const QString pairing = QStringLiteral("%1 – %2").arg(season.team(home).longName,
                                                                  season.team(away).longName);
            // An equal value changes nothing. An empty stored result is filled and listed under
            // changes. Any other stored value becomes a difference and is replaced only when
            // differ says it is taken.
            if (stored == imported)
                continue;
            if (stored.isEmpty()) {
                plan.changes.append(QStringLiteral("Spieltag %1: %2 %3")
                                        .arg(game.source->matchday)
                                        .arg(pairing, imported));
            } else if (!differ({ImportDifference::Result, game.source->matchday, game.home,
                                game.away, pairing, stored, imported})) {
                continue;
            }
            season.setResult(home, away, imported);
            // Taken differences are counted here as well; reportLines subtracts takenCount, so its
            // "neu" figure holds only filled results. For example, 3 filled and 1 taken give
            // results 4 and a report of 3.
            ++plan.results;
        }

        // Dates follow the same rule as results: an unset date is filled, and a set date that
        // differs becomes a Date difference.
        const QMap<int, QDate> dates = matchdayDates(m_games);
        for (auto it = dates.cbegin(); it != dates.cend(); ++it) {
            const QString stored = season.matchdayDate(it.key());
            const QString imported = it.value().toString(kDateFormat);
            if (stored == imported)
                continue;
            if (Season::isUnsetDate(stored)) {
                plan.changes.append(
                    QStringLiteral("Spieltag %1: Datum %2").arg(it.key()).arg(imported));
            } else if (!differ({ImportDifference::Date, it.key(), {}, {}, {}, stored,
                                imported})) {
                continue;
            }
            season.setMatchdayDate(it.key(), imported);
            ++plan.dates;
        }
    }

    // Lists a difference; true when its source value is to be taken.
    bool differ(ImportDifference difference)
    {
        // overwrite takes every difference; otherwise its key must be in the take set, e.g.
        // "FCB:BVB" for a result or "Spieltag 5" for a date.
        difference.taken =
            m_options.overwrite || m_options.take.contains(difference.key());
        m_result.plan.differences.append(difference);
        return difference.taken;
    }

    void create()
    {
        ImportPlan& plan = m_result.plan;
        // The previous season supplies the order of the clubs that stay, the points per win and
        // the champion.
        const QString previousName = seasonFileNameForStartYear(m_source.startYear - 1);
        const auto previous = loadSeason(m_folder, previousName);
        if (!previous) {
            error(0, QStringLiteral("%1 fehlt im Datenordner; die Vorsaison %2 wird gebraucht, um "
                                    "die Saison anzulegen")
                         .arg(plan.fileName, previousName));
            return;
        }

        // Built from every game, not only the first half.
        QStringList clubs; // short names, first appearance
        for (const Game& game : m_games) {
            for (const QString& club : {game.home, game.away}) {
                if (!clubs.contains(club))
                    clubs.append(club);
            }
        }
        const int n = int(clubs.size());
        // Only an even count from 2 to kMaxTeams can form a season. For example, 18 clubs give 34
        // matchdays, of which 17 form the first half.
        if (n % 2 != 0 || n < 2 || n > Season::kMaxTeams) {
            error(0, QStringLiteral(
                         "%1 Vereine; eine Saison hat eine gerade Zahl von 2 bis %2 Vereinen")
                         .arg(n)
                         .arg(Season::kMaxTeams));
            return;
        }
        for (const QString& club : clubs) {
            if (longName(club).isEmpty())
                error(0, QStringLiteral("%1 fehlt im Vereinsregister %2")
                             .arg(club, DataFolder::registerFileName()));
        }
        // With n clubs there are 2(n − 1) matchdays, e.g. 34 for 18.
        if (!m_result.ok() || !checkMatchdays(2 * (n - 1)) || !checkFirstHalf(n))
            return;

        // The previous season's final overall table. Clubs of the new season that appear in it
        // keep its order.
        const std::vector<StandingsRow> table =
            orderedTableRows(*previous, 1, previous->matchdayCount(), TableMode::Overall);
        QStringList order;
        for (const StandingsRow& row : table) {
            if (clubs.contains(row.shortName))
                order.append(row.shortName);
        }
        QStringList promoted;
        for (const QString& club : clubs) {
            if (!order.contains(club))
                promoted.append(club);
        }
        // Promoted clubs are those not in the previous table, sorted by their folded long names.
        // The sort is stable, so clubs with equal keys keep the order in which they first appear.
        std::stable_sort(promoted.begin(), promoted.end(),
                         [this](const QString& a, const QString& b) {
                             return sortKey(longName(a)) < sortKey(longName(b));
                         });
        order += promoted;
        // Only a club of the new season can carry the M marker, because the marker loop runs over
        // the new season's teams.
        const QString champion = table.empty() ? QString() : table.front().shortName;

        Season& season = plan.season;
        season.resize(n);
        season.seasonFileName = plan.fileName;
        season.pointsPerWin = previous->pointsPerWin;
        season.relegatedCount = 2; // known only once the next season is set up
        // The same blank plan as a season set up in the editor, the clubs in
        // their order; then what the source knows.
        QList<RegisterEntry> clubsInOrder;
        for (const QString& club : order)
            clubsInOrder.append({club, longName(club)});
        // The blank pairings from startBlankPlan are then overwritten by the first-half games
        // below.
        startBlankPlan(season, clubsInOrder);
        for (int i = 1; i <= n; ++i) {
            Team& team = season.team(i);
            // A promoted club is never the champion, since it is absent from the previous table.
            if (promoted.contains(team.shortName)) {
                team.marker = QStringLiteral("A");
                plan.newClubs.append(QStringLiteral("%1 (%2)").arg(team.longName, team.shortName));
            } else if (team.shortName == champion) {
                team.marker = QStringLiteral("M");
            }
        }

        QMap<int, int> filled; // slots filled per matchday
        for (const Game& game : m_games) {
            const int home = season.teamIndexByShortName(game.home);
            const int away = season.teamIndexByShortName(game.away);
            // Only first-half matchdays (1 to n − 1) set pairings. Each game fills two slots in a
            // row, home then away; for example, the third game of a matchday takes slots 5 and 6.
            if (game.source->matchday < n) {
                int& slot = filled[game.source->matchday];
                season.setPairing(++slot, game.source->matchday, home);
                season.setPairing(++slot, game.source->matchday, away);
            }
            // Results are taken from played games of both halves. A new file has no stored values,
            // so no difference can arise.
            if (game.source->played) {
                season.setResult(home, away, resultText(*game.source));
                ++plan.results;
            }
        }
        // Every matchday with at least one game gets a date, whether or not its games were played.
        const QMap<int, QDate> dates = matchdayDates(m_games);
        for (auto it = dates.cbegin(); it != dates.cend(); ++it) {
            season.setMatchdayDate(it.key(), it.value().toString(kDateFormat));
            ++plan.dates;
        }
    }

    // Each matchday of the first half holds every club exactly once: its
    // games become the season's pairings.
    bool checkFirstHalf(int n)
    {
        // The clubs listed per first-half matchday. A club listed twice ends the check at once.
        QMap<int, QStringList> clubsOf;
        for (const Game& game : m_games) {
            const int matchday = game.source->matchday;
            if (matchday >= n)
                continue;
            QStringList& seen = clubsOf[matchday];
            for (const QString& club : {game.home, game.away}) {
                if (seen.contains(club)) {
                    error(
                        game.source->line,
                        QStringLiteral("%1 spielt am Spieltag %2 zweimal").arg(club).arg(matchday));
                    return false;
                }
                seen.append(club);
            }
        }
        // Since no club appears twice and all come from the season's n clubs, n entries mean every
        // club plays exactly once. For example, with 18 clubs a matchday with 8 games lists 16
        // clubs and gives "hat 8 statt 9 Spiele".
        for (int matchday = 1; matchday < n; ++matchday) {
            if (clubsOf.value(matchday).size() != n) {
                error(0, QStringLiteral("Spieltag %1 hat %2 statt %3 Spiele; die Hinrunde muss "
                                        "vollständig sein, um die Saison anzulegen")
                             .arg(matchday)
                             .arg(clubsOf.value(matchday).size() / 2)
                             .arg(n / 2));
                return false;
            }
        }
        return true;
    }

    const SourceSeason& m_source;
    const DataFolder& m_folder;
    const ClubNames& m_names;
    // Held as a copy, unlike the other inputs.
    const ImportOptions m_options;
    // The register as read, plus the clubs added for this plan.
    TeamRegister m_register;
    // One entry per source game in source order, filled by matchClubs.
    QList<Game> m_games;
    ImportResult m_result;
};

// A count with its noun in singular or plural: "1 Ergebnis", "2 Ergebnisse".
using Noun = std::pair<const char*, const char*>;
constexpr Noun kResult{"Ergebnis", "Ergebnisse"};
constexpr Noun kDate{"Spieltagsdatum", "Spieltagsdaten"};
constexpr Noun kConflict{"Abweichung", "Abweichungen"};
// For example, counted(1, kResult) gives "1 Ergebnis" and counted(3, kResult) gives "3
// Ergebnisse".
QString counted(int count, Noun noun)
{
    return QStringLiteral("%1 %2").arg(count).arg(
        QString::fromUtf8(count == 1 ? noun.first : noun.second));
}

} // namespace

QString sourcePhrase(const QString& origin)
{
    return origin.isEmpty() ? QStringLiteral("in der Importdatei")
                            : QStringLiteral("bei ") + origin;
}

QString ImportDifference::key() const
{
    // Results are keyed by the two short names, dates by the matchday; these are the keys
    // ImportOptions::take holds.
    return kind == Result ? QStringLiteral("%1:%2").arg(home, away)
                          : QStringLiteral("Spieltag %1").arg(matchday);
}

QString ImportDifference::text(const QString& origin) const
{
    if (kind == Date)
        return QStringLiteral("Spieltag %1: Datum in der Saisondatei %2, %3 %4")
            .arg(matchday)
            .arg(inFile, sourcePhrase(origin), inSource);
    return QStringLiteral("Spieltag %1: %2: in der Saisondatei %3, %4 %5")
        .arg(matchday)
        .arg(pairing, inFile, sourcePhrase(origin), inSource);
}

int ImportPlan::keptResults() const
{
    // Only result differences count; dates are left out.
    return int(std::count_if(differences.cbegin(), differences.cend(),
                             [](const ImportDifference& d) {
                                 return d.kind == ImportDifference::Result && !d.taken;
                             }));
}

// The opening lines take one of three forms: a created file, an up-to-date file, or a count of new
// values and differences. The spellings, the grouped differences and the change lines follow.
QStringList ImportPlan::reportLines() const
{
    QStringList lines;
    if (createsFile) {
        lines << QStringLiteral("%1 wird neu angelegt: %2 Vereine, %3, %4.")
                     .arg(fileName)
                     .arg(season.teamCount())
                     .arg(counted(results, kResult), counted(dates, kDate));
        lines << QStringLiteral("Aufsteiger (Markierung A): %1")
                     .arg(newClubs.isEmpty() ? QStringLiteral("keine")
                                             : newClubs.join(QStringLiteral(", ")));
        lines << QStringLiteral("Absteiger: 2 (bitte in der Saisonbearbeitung prüfen); Pokalsieger (P) "
                                "ist nicht gesetzt.");
        if (!addedClubs.isEmpty()) {
            QStringList added;
            for (const RegisterEntry& entry : addedClubs)
                added << QStringLiteral("%1 (%2)").arg(entry.longName, entry.shortName);
            lines << QStringLiteral("Neu im Vereinsregister %1: %2")
                         .arg(DataFolder::registerFileName(), added.join(QStringLiteral(", ")));
        }
    } else if (!hasChanges() && differences.isEmpty() && addedSpellings.isEmpty()) {
        return {QStringLiteral("%1 ist schon auf dem Stand %2.")
                    .arg(fileName, origin.isEmpty() ? QStringLiteral("der Importdatei")
                                                    : QStringLiteral("von ") + origin)};
    } else {
        // The counts of new values leave out the taken differences that update also counted into
        // results and dates.
        lines << QStringLiteral("%1: %2 und %3 neu, %4.")
                     .arg(fileName, counted(results - takenCount(ImportDifference::Result), kResult),
                          counted(dates - takenCount(ImportDifference::Date), kDate),
                          counted(int(differences.size()), kConflict));
    }
    if (!addedSpellings.isEmpty()) {
        QStringList added;
        for (const RegisterEntry& entry : addedSpellings)
            added << QStringLiteral("„%1“ = %2").arg(entry.longName, entry.shortName);
        lines << QStringLiteral("Neu in der Namenstabelle %1: %2")
                     .arg(ClubNames::fileName(), added.join(QStringLiteral(", ")));
    }
    QStringList results;
    QStringList dates;
    // Each difference goes to its group and is marked when its source value was taken.
    for (const ImportDifference& d : differences) {
        const QString line = QStringLiteral("  ") + d.text(origin) +
                             (d.taken ? QStringLiteral(" → übernommen") : QString());
        (d.kind == ImportDifference::Result ? results : dates) << line;
    }
    if (!results.isEmpty())
        lines << QStringLiteral("Abweichende Ergebnisse (die Saisondatei behält ihren Wert, wo "
                                "nicht „übernommen“ steht):")
              << results;
    if (!dates.isEmpty())
        lines << QStringLiteral("Abweichende Spieltagsdaten (zur Kenntnis; die Saisondatei "
                                "behält ihr Datum, wo nicht „übernommen“ steht):")
              << dates;
    if (!changes.isEmpty()) {
        lines << QStringLiteral("Neu:");
        for (const QString& change : changes)
            lines << QStringLiteral("  ") + change;
    }
    return lines;
}

int ImportPlan::takenCount(ImportDifference::Kind kind) const
{
    return int(std::count_if(differences.cbegin(), differences.cend(),
                             [kind](const ImportDifference& d) { return d.kind == kind && d.taken; }));
}

ImportResult planImport(const SourceSeason& source, const DataFolder& folder,
                        const ClubNames& names, const ImportOptions& options)
{
    return Planner(source, folder, names, options).run();
}

// Writes in order: register, name table, season file. The first failure is returned, and the steps
// after it are not run.
WriteResult writeImport(const DataFolder& folder, const ImportPlan& plan)
{
    if (!plan.addedClubs.isEmpty()) {
        if (const WriteResult added = addToRegister(folder, plan.addedClubs); !added)
            return added;
    }
    if (!plan.addedSpellings.isEmpty()) {
        if (const WriteResult added = addToNameTable(folder, plan.nameTable, plan.addedSpellings);
            !added)
            return added;
    }
    return saveSeason(folder, plan.season);
}

} // namespace torvio
