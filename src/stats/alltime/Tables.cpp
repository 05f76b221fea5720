/*
 * Builds the all-time evaluations that read whole tables: each season's champion, the point gap
 * from first to last, the best relegated club, a chosen club's placements and its record against
 * every register club, and autumn champions against champions. The evaluations that walk the
 * seasons rank each season through rankedRows. Per season they add a line with a sort key, a
 * fixed-width text and export fields, and those fields must stay in the order of
 * evaluation.columns. tableColumns, tableFields and recordColumns(true) describe the same record
 * and have to change together. The opponent record first builds Blocks over all seasons and orders
 * them with shellSort before writing.
 */
#include "stats/alltime/Tables.h"

#include "standings/GameWalk.h"
#include "standings/Table.h"
#include "stats/alltime/AllTimeCharts.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

#include <map>

namespace torvio::alltime {

namespace {

// The table of the season after a matchday, ranked as the main window ranks it.
std::vector<StandingsRow> rankedRows(const Season& season, int lastMatchday)
{
    // Counts from matchday 1 up to lastMatchday, so the full season gives the final table and
    // firstHalfMatchdays gives the table at the halfway point.
    return orderedTableRows(season, 1, lastMatchday, TableMode::Overall);
}

// The columns of a season line from the games on: " " + paddedNumber(games, 3) …
QString tableColumns(const Block& o)
{
    // The last figure is points minus minus points: 48:20 gives 28. Minus points get two places,
    // the other counts three.
    return QLatin1Char(' ') + paddedNumber(o.games, 3) + QLatin1Char(' ') +
           paddedNumber(o.wins, 3) + paddedNumber(o.draws, 3) + paddedNumber(o.losses, 3) +
           QLatin1Char(' ') + paddedNumber(o.goalsFor, 3) + QLatin1Char(':') +
           paddedNumber(o.goalsAgainst, 3) + QStringLiteral(" (") +
           paddedNumber(o.difference(), 3) + QStringLiteral(")   ") + paddedNumber(o.points, 3) +
           QLatin1Char(':') + paddedNumber(o.minusPoints, 2) + QStringLiteral(" (") +
           paddedNumber(o.points - o.minusPoints, 3) + QStringLiteral(") ");
}

// The fields of tableColumns under the columns of tableFieldColumns.
QStringList tableFields(const Block& o)
{
    // Eight fields in the order of recordColumns(true); changing one side without the other shifts
    // the export columns.
    return {QString::number(o.games),
            QString::number(o.wins),
            QString::number(o.draws),
            QString::number(o.losses),
            pairField(o.goalsFor, o.goalsAgainst),
            QString::number(o.difference()),
            pairField(o.points, o.minusPoints),
            QString::number(o.points - o.minusPoints)};
}

// A season's club with its record: the columns of its lines.
std::vector<FieldColumn> seasonTableColumns()
{
    // Season and club, then the eight record columns: ten in all, matching seasonTableFields.
    std::vector<FieldColumn> columns{FieldColumn::text(QStringLiteral("Saison")),
                                     FieldColumn::text(QStringLiteral("Mannschaft"))};
    const std::vector<FieldColumn> record = recordColumns(true);
    columns.insert(columns.end(), record.begin(), record.end());
    return columns;
}

QStringList seasonTableFields(const ArchiveSeason& archive, const StandingsRow& row)
{
    // The long name is trimmed here, unlike in the line text; the eight remaining fields come from
    // tableFields.
    return QStringList{seasonField(archive.shownLabel()), row.longName.trimmed()} +
           tableFields(row.overall);
}

} // namespace

// With differences, the goal and point differences follow their pairs, giving eight columns;
// without them there are six.
std::vector<FieldColumn> recordColumns(bool differences)
{
    std::vector<FieldColumn> columns{FieldColumn::number(QStringLiteral("Spiele")),
                                     FieldColumn::number(QStringLiteral("gw")),
                                     FieldColumn::number(QStringLiteral("ue")),
                                     FieldColumn::number(QStringLiteral("vl")),
                                     FieldColumn::pair(QStringLiteral("Tore"),
                                                       QStringLiteral("Gegentore"))};
    if (differences)
        columns.push_back(FieldColumn::number(QStringLiteral("Tordifferenz")));
    columns.push_back(FieldColumn::pair(QStringLiteral("Punkte"), QStringLiteral("Minuspunkte")));
    if (differences)
        columns.push_back(FieldColumn::number(QStringLiteral("Punktdifferenz")));
    return columns;
}

Evaluation allChampions(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    // The heading line is pushed before any season and carries no fields.
    evaluation.lines.push_back(
        {QString(),
         QStringLiteral(
             " Saison   Mannschaft            Sp  gw ue vl  Tore   Diff.    Pkt.  Diff.")});
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            // Relies on each season ranking at least one club: front() is the champion after the
            // last matchday.
            const auto rows = rankedRows(archive.season, archive.season.matchdayCount());
            const StandingsRow& champion = rows.front();
            // Pads the label by the digits the points lack up to three: 48 points give 1 blank,
            // 102 points none, and the count never drops below 0.
            const int blanks =
                std::max<qsizetype>(0, 3 - QString::number(champion.overall.points).size());
            evaluation.addLine(QString(),
                               QString(blanks, QLatin1Char(' ')) + archive.shownLabel() +
                                   QStringLiteral(": ") + padThenCut(nameInColumn(champion.longName), 15, 20) +
                                   tableColumns(champion.overall),
                               seasonTableFields(archive, champion));
        });
    // The columns are set after the walk and match the seasonTableFields used for each line.
    evaluation.columns = seasonTableColumns();
    return evaluation;
}

Evaluation championToLastGaps(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const int n = archive.season.teamCount();
            // front() and back() are the champion and the last club; the last club's place is
            // written as the club count n.
            const auto rows = rankedRows(archive.season, archive.season.matchdayCount());
            const StandingsRow& first = rows.front();
            const StandingsRow& last = rows.back();
            const int p1 = first.overall.points;
            const int pn = last.overall.points;
            // The key is the point gap plus 1000, so a champion with 48 and a last club with 20
            // give 1028; the offset keeps the key four digits wide and above zero for any gap
            // above -1000.
            evaluation.addLine(
                paddedNumber(1000 + p1 - pn, 4),
                archive.shownLabel() + QStringLiteral(": 1. ") + padThenCut(nameInColumn(first.longName), 20, 20) +
                    QStringLiteral("  ") + paddedNumber(p1, 2) + QStringLiteral(" | ") +
                    paddedNumber(n, 2) + QStringLiteral(". ") + padThenCut(nameInColumn(last.longName), 20, 20) +
                    QStringLiteral("  ") + paddedNumber(pn, 2) + QStringLiteral(" =") +
                    paddedNumber(p1 - pn, 4) + QStringLiteral(" Pkt"),
                {seasonField(archive.shownLabel()), first.longName.trimmed(), QString::number(p1),
                 QString::number(n), last.longName.trimmed(), QString::number(pn),
                 QString::number(p1 - pn)});
        });
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison")),
                          FieldColumn::text(QStringLiteral("Meister")),
                          FieldColumn::number(QStringLiteral("Punkte des Meisters")),
                          FieldColumn::number(QStringLiteral("Platz des Letzten")),
                          FieldColumn::text(QStringLiteral("Tabellenletzter")),
                          FieldColumn::number(QStringLiteral("Punkte des Letzten")),
                          FieldColumn::number(QStringLiteral("Abstand"))};
    return evaluation;
}

Evaluation bestRelegated(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    // This is the highest relegated place: 18 clubs with 2 relegated gives place
                    // 17, found in rows[16]. A season with no relegation, or with more relegated
                    // than clubs, is skipped.
                    const int rank = season.teamCount() - season.relegatedCount + 1;
                    if (season.relegatedCount < 1 || rank < 1)
                        return; // nobody relegated
                    const auto rows = rankedRows(season, season.matchdayCount());
                    const StandingsRow& row = rows[rank - 1];
                    // Keyed by points minus minus points plus 500: 30:38 gives 492, so a negative
                    // balance down to -499 still yields a positive key.
                    evaluation.addLine(
                        paddedNumber(row.overall.points + 500 - row.overall.minusPoints, 4),
                        archive.shownLabel() + QStringLiteral(": ") +
                            padThenCut(nameInColumn(row.longName), 20, 20) + tableColumns(row.overall),
                        seasonTableFields(archive, row));
                });
    evaluation.columns = seasonTableColumns();
    // The heading is appended after all seasons, with the fixed key "0001" rather than an empty
    // one and with no export fields.
    evaluation.lines.push_back(
        {QStringLiteral("0001"),
         QStringLiteral(
             "Saison   Mannschaft            Sp  gw ue vl  Tore   Diff.    Pkt.  Diff.")});
    return evaluation;
}

Evaluation teamPlacements(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    // l keeps the long name as stored, for the line text; club, trimmed, goes into the fields and
    // the subject.
    const QString& l = input.chosen.homeLong;
    // The club stands in every file the export writes: in a column of its
    // own and in the caption and file name (subject).
    const QString club = l.trimmed();
    evaluation.subject = club;
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison")),
                          FieldColumn::text(QStringLiteral("Mannschaft")),
                          FieldColumn::number(QStringLiteral("Platz")),
                          FieldColumn::pair(QStringLiteral("Tore"), QStringLiteral("Gegentore")),
                          FieldColumn::pair(QStringLiteral("Punkte"), QStringLiteral("Minuspunkte")),
                          FieldColumn::number(QStringLiteral("Anzahl"))};
    // The history is read by the chosen club's short name and brings its own messages.
    ClubHistory history = clubHistory(input.folder, input.lastYear, input.chosen.homeShort);
    evaluation.messages = std::move(history.messages);
    std::map<int, int> positions;
    for (const ClubSeason& entry : history.seasons) {
        const QString season = QStringLiteral("Saison ") + entry.label + QStringLiteral(": ");
        // A place of 0 gets a dash line with only three fields and is not counted among the
        // placements.
        if (entry.place == 0) {
            evaluation.addLine(QString(), season + QStringLiteral(" - "),
                               {seasonField(entry.label), QString(), QStringLiteral("-")});
            continue;
        }
        const Block& o = entry.overall;
        evaluation.addLine(QString(),
                           season + paddedNumber(entry.place, 3) + QStringLiteral(". Platz  ") + l +
                               QStringLiteral("   ") + QString::number(o.goalsFor) +
                               QLatin1Char(':') + QString::number(o.goalsAgainst) +
                               QStringLiteral(" Tore   ") + QString::number(o.points) +
                               QLatin1Char(':') + QString::number(o.minusPoints) +
                               QStringLiteral("  Punkte"),
                           {seasonField(entry.label), club, QString::number(entry.place),
                            pairField(o.goalsFor, o.goalsAgainst),
                            pairField(o.points, o.minusPoints)});
        // Counts the finishes per place; the map keeps places ascending, so places 3, 1, 3 are
        // later listed as "1 x Platz 1" and "2 x Platz 3".
        ++positions[entry.place];
    }
    // A blank line with no key and no fields separates the seasons from the summary.
    evaluation.lines.push_back({QString(), QString()});
    // In the files: the heading, then how often the club finished in each place.
    const QString total = QStringLiteral(" Gesamtstatistik für ") + l;
    evaluation.addLine(QString(), total, {total.trimmed()});
    // Each summary line fills only the Platz and Anzahl fields of the six columns and leaves the
    // rest empty.
    for (const auto& [rank, count] : positions)
        evaluation.addLine(QString(),
                           QStringLiteral("  ") + QString::number(count) +
                               QStringLiteral(" x   Platz ") + QString::number(rank),
                           {QString(), QString(), QString::number(rank), QString(), QString(),
                            QString::number(count)});
    return evaluation;
}

namespace {

// The totals cover all seasons walked; total() adds the home and away blocks.
struct OpponentRecord
{
    QString shortName;
    QString longName;
    Block home; // the chosen club at home
    Block away; // the chosen club away
    Block total() const { return home + away; }
};

// Shell sort with halving gaps that exchanges rows unless the first is
// better; ties end up in the order this procedure gives them.
template <class T, class Better> void shellSort(std::vector<T>& rows, Better better)
{
    const int n = int(rows.size());
    // Gaps halve down to 1: for 5 rows they are 2 and 1, and the last pass compares neighbours.
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int start = 0; start + gap < n; ++start) {
            // Walks back from start by gap and swaps until it finds a pair whose earlier row is
            // better. Equal rows are not better, so two tied rows [A, B] with gap 1 are swapped
            // into [B, A].
            for (int i = start; i >= 0; i -= gap) {
                if (better(rows[i], rows[i + gap]))
                    break;
                std::swap(rows[i], rows[i + gap]);
            }
        }
    }
}

} // namespace

Evaluation teamRecordByOpponent(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const QString& s = input.chosen.homeShort;
    // The header and subject use the long name; the games are matched by the short name s.
    evaluation.header =
        kind.text + QStringLiteral("     ~~ ") + input.chosen.homeLong + QStringLiteral(" ~~ ");
    evaluation.subject = input.chosen.homeLong.trimmed();
    evaluation.columns = {FieldColumn::number(QStringLiteral("Platz")),
                          FieldColumn::text(QStringLiteral("Gegner")),
                          FieldColumn::number(QStringLiteral("Spiele")),
                          FieldColumn::number(QStringLiteral("Heim gw")),
                          FieldColumn::number(QStringLiteral("Heim ue")),
                          FieldColumn::number(QStringLiteral("Heim vl")),
                          FieldColumn::number(QStringLiteral("Ausw. gw")),
                          FieldColumn::number(QStringLiteral("Ausw. ue")),
                          FieldColumn::number(QStringLiteral("Ausw. vl")),
                          FieldColumn::pair(QStringLiteral("Tore"), QStringLiteral("Gegentore")),
                          FieldColumn::pair(QStringLiteral("Punkte"), QStringLiteral("Minuspunkte")),
                          FieldColumn::number(QStringLiteral("Punktdifferenz"))};
    std::vector<OpponentRecord> opponents;
    // Every register club except the chosen one becomes an opponent, including clubs that never
    // met it; those are listed with empty records.
    for (const RegisterEntry& entry : input.teams) {
        if (entry.shortName != s)
            opponents.push_back({entry.shortName, entry.longName, {}, {}});
    }
    auto opponentNamed = [&](const QString& name, bool firstFive) -> OpponentRecord* {
        for (OpponentRecord& o : opponents) {
            // With firstFive only the first five characters are compared, so a season club matches
            // the first register club that shares them.
            if (firstFive ? QStringView(o.shortName).left(5) == QStringView(name).left(5)
                          : o.shortName == name)
                return &o;
        }
        return nullptr;
    };
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    // Without a chosen club no season adds games, and every opponent keeps an
                    // empty record.
                    if (s.isEmpty())
                        return; // no club chosen: no data
                    // Per club of the season, looked up once rather than for
                    // every game: whether it is the chosen club, and its
                    // record when it plays at home (found by its first five
                    // characters) and away (by its short name as it stands).
                    const int n = season.teamCount();
                    std::vector<char> chosen(size_t(n) + 1, 0);
                    bool plays = false;
                    for (int i = 1; i <= n; ++i) {
                        // A season club counts as the chosen club when its short name contains s,
                        // not only when the two are equal; a season without such a club is
                        // skipped.
                        chosen[size_t(i)] = season.team(i).shortName.contains(s);
                        plays = plays || chosen[size_t(i)];
                    }
                    if (!plays)
                        return;
                    std::vector<OpponentRecord*> asHome(size_t(n) + 1, nullptr);
                    std::vector<OpponentRecord*> asAway(size_t(n) + 1, nullptr);
                    // Each season club is looked up twice: by prefix for when it hosts the chosen
                    // club, and by exact short name for when it visits. A club with no match stays
                    // null, and its games are dropped.
                    for (int i = 1; i <= n; ++i) {
                        asHome[size_t(i)] = opponentNamed(season.team(i).shortName, true);
                        asAway[size_t(i)] = opponentNamed(season.team(i).shortName, false);
                    }
                    forEachCountedGame(season, [&](const SeasonGame& game) {
                        const int x = game.score.home;
                        const int y = game.score.away;
                        // Each block takes the chosen club's goals first (x:y at home, y:x away),
                        // so goalsFor is always the chosen club's.
                        if (chosen[size_t(game.home)]) {
                            if (OpponentRecord* o = asAway[size_t(game.away)])
                                o->home.addGame(x, y, season.pointsPerWin);
                        }
                        if (chosen[size_t(game.away)]) {
                            if (OpponentRecord* o = asHome[size_t(game.home)])
                                o->away.addGame(y, x, season.pointsPerWin);
                        }
                    });
                });
    // Better means a higher point difference, then more points, then, with equal minus points,
    // more wins; a pair that ties on all of these is not better and gets swapped by shellSort. For
    // example, 40:20 beats 30:10: both differ by 20, and the first has more points.
    shellSort(opponents, [](const OpponentRecord& a, const OpponentRecord& b) {
        const Block ta = a.total();
        const Block tb = b.total();
        const int da = ta.points - ta.minusPoints;
        const int db = tb.points - tb.minusPoints;
        if (da != db)
            return da > db;
        if (ta.points != tb.points)
            return ta.points > tb.points;
        return ta.minusPoints == tb.minusPoints && ta.wins > tb.wins;
    });
    // All lines share this one key, the heading included; k numbers the opponents in the order
    // shellSort left them.
    const QString key = QStringLiteral(" ");
    evaluation.lines.push_back(
        {key,
         QStringLiteral(
             "Pl Mannschaft               Sp  Heimsp.   Ausw.Sp.   Tore      Punkte     Diff.")});
    int k = 0;
    for (const OpponentRecord& o : opponents) {
        const Block t = o.total();
        ++k;
        evaluation.addLine(
            key,
             paddedNumber(k, 2) + QLatin1Char(' ') + padThenCut(nameInColumn(o.longName, 23), 28, 23) +
                 QLatin1Char(' ') + paddedNumber(t.games, 3) + QStringLiteral("  ") +
                 paddedNumber(o.home.wins, 2) + QLatin1Char(' ') + paddedNumber(o.home.draws, 2) +
                 QLatin1Char(' ') + paddedNumber(o.home.losses, 2) + QStringLiteral("  ") +
                 paddedNumber(o.away.wins, 2) + QLatin1Char(' ') + paddedNumber(o.away.draws, 2) +
                 QLatin1Char(' ') + paddedNumber(o.away.losses, 2) + QStringLiteral("   ") +
                 paddedNumber(t.goalsFor, 3) + QLatin1Char(':') + paddedNumber(t.goalsAgainst, 3) +
                 QStringLiteral("   ") + paddedNumber(t.points, 3) + QLatin1Char(':') +
                 paddedNumber(t.minusPoints, 3) + QStringLiteral("    ") +
                 paddedNumber(t.points - t.minusPoints, 3),
            {QString::number(k), o.longName.trimmed(), QString::number(t.games),
             QString::number(o.home.wins), QString::number(o.home.draws),
             QString::number(o.home.losses), QString::number(o.away.wins),
             QString::number(o.away.draws), QString::number(o.away.losses),
             pairField(t.goalsFor, t.goalsAgainst), pairField(t.points, t.minusPoints),
             QString::number(t.points - t.minusPoints)});
    }
    return evaluation;
}

Evaluation autumnChampions(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    evaluation.header = QStringLiteral("Saison   Herbstmeister        - Deutscher Meister");
    int seasons = 0;
    int same = 0;
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            // The autumn champion leads the table after the first half's matchdays; both names
            // rely on the table not being empty.
            const QString autumnName =
                rankedRows(season, season.firstHalfMatchdays()).front().longName;
            const QString championName =
                rankedRows(season, season.matchdayCount()).front().longName;
            const QString autumn = padThenCut(nameInColumn(autumnName), 20, 20);
            const QString champion = padThenCut(nameInColumn(championName), 20, 20);
            evaluation.addLine(QString(),
                               archive.shownLabel() + QStringLiteral("  ") + autumn +
                                   QStringLiteral(" - ") + champion,
                               {seasonField(archive.shownLabel()), autumnName.trimmed(),
                                championName.trimmed()});
            ++seasons;
            // Compares the column texts as written rather than the full names, and counts every
            // season walked.
            if (autumn == champion)
                ++same;
        });
    const QString rule = repeated('~', 75);
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison")),
                          FieldColumn::text(QStringLiteral("Herbstmeister")),
                          FieldColumn::text(QStringLiteral("Deutscher Meister"))};
    // The summary sits between two rule lines of 75 tildes and is followed by an empty line; only
    // the summary has a field.
    evaluation.lines.push_back({QString(), rule});
    const QString summary = QStringLiteral(" In ") + QString::number(same) +
                            QStringLiteral(" von ") + QString::number(seasons) +
                            QStringLiteral(" Saisons wurde der Herbstmeister auch Deutscher Meister");
    evaluation.addLine(QString(), summary, {summary.trimmed()});
    evaluation.lines.push_back({QString(), rule});
    evaluation.lines.push_back({QString(), QString()});
    return evaluation;
}

} // namespace torvio::alltime
