/*
 * Computes the season-by-season club records, the per-season goal lists and the all-time table.
 * Most records share one path. A ClubRecordRule bundles a pick direction, a value function over a
 * club's season counts, a sort key, a line text and cells. bound wraps that rule into an Evaluate,
 * and seasonRecordClubs walks the archive, counts each season and keeps the one club whose value
 * is best. The goal lists read league goals as leagueGoals returns them. The eternal table sums
 * each season's club totals per register entry before ranking them.
 */
#include "stats/alltime/Records.h"

#include "stats/alltime/AllTimeCharts.h"
#include "stats/alltime/Archive.h"
#include "stats/alltime/SeasonCounts.h"
#include "stats/alltime/Tables.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

#include <QMultiHash>

#include <functional>

namespace torvio::alltime {

namespace {

// What a season's selected club is shown with.
struct Selected
{
    // References into the walked season and its counts, so a Selected is only valid inside the
    // season callback that builds it.
    const ArchiveSeason& archive;
    const Team& team;
    const ClubCounts& counts;
    long long value;

    // "  Saison 1963.64:  " + the long name in capitals.
    QString prefix() const
    {
        return QStringLiteral("  Saison ") + archive.shownLabel() + QStringLiteral(":  ") +
               team.longName.toUpper();
    }
    // The season part of prefix without the club, for lines that put the name last.
    QString season() const
    {
        return QStringLiteral("Saison ") + archive.shownLabel() + QStringLiteral(":  ");
    }
};

// What a record line shows after its season and club, field by field.
struct RecordFields
{
    std::vector<FieldColumn> columns;
    // Produces the cells for columns, one per column and in the same order.
    std::function<QStringList(const Selected&)> values;
};

// The selected value alone.
RecordFields valueField(const QString& header)
{
    return {{FieldColumn::number(header)},
            [](const Selected& s) { return QStringList{QString::number(s.value)}; }};
}

// One record kind. value is computed per club with the season's points per win, and pick decides
// whether the greatest or smallest is kept. key, text and fields then turn the chosen club into
// the line's sort key, text and cells.
struct ClubRecordRule
{
    Pick pick;
    std::function<long long(const ClubCounts&, int pointsPerWin)> value;
    std::function<QString(long long)> key;
    std::function<QString(const Selected&)> text;
    RecordFields fields;
};

long long homeBalance(const ClubCounts& c, int)
{
    return c.home.points - c.home.minusPoints;
}
long long homeThreePoint(const ClubCounts& c, int)
{
    // Home points recounted at three per win whatever the season's rule, so seasons compare on one
    // scale: 12 wins and 3 draws give 39.
    return 3LL * c.home.wins + c.home.draws;
}
long long awayThreePoint(const ClubCounts& c, int)
{
    return 3LL * c.away.wins + c.away.draws;
}
long long goalDifferenceValue(const ClubCounts& c, int)
{
    const Block t = c.total();
    // Difference weighted by 1000 plus goals scored, so equal differences are split by more goals:
    // 70:40 gives 30070 and 60:30 gives 30060. This order holds while goals scored stay below
    // 1000.
    return 1000LL * (t.goalsFor - t.goalsAgainst) + t.goalsFor;
}

QString differenceText(const Selected& s)
{
    const Block t = s.counts.total();
    return s.prefix() + QStringLiteral(" = ") + QString::number(t.goalsFor) + QLatin1Char(':') +
           QString::number(t.goalsAgainst) + QStringLiteral(" Tore / Differenz: ") +
           QString::number(t.goalsFor - t.goalsAgainst);
}

QString goalsKey(long long v)
{
    // Three digits keep text order numeric up to 999: 98 gives "098".
    return zeroPadded(v, 3);
}

QString plus100Key(long long v)
{
    // Shifted by 100 before padding: 39 gives "139".
    return zeroPadded(v + 100, 3);
}

long long goalsScored(const ClubCounts& c, int)
{
    return c.total().goalsFor;
}

long long goalsConceded(const ClubCounts& c, int)
{
    return c.total().goalsAgainst;
}

QString pointsLine(const Selected& s)
{
    return s.prefix() + QStringLiteral(" = ") + QString::number(s.value) +
           QStringLiteral(" Punkte ");
}

// Clubs are compared from index 1 up and only a strictly better value replaces the pick, so a tie
// goes to the lower index.
Evaluation seasonRecordClubs(const EvaluationInput& input, const ClubRecordRule& rule)
{
    Evaluation evaluation;
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison")),
                          FieldColumn::text(QStringLiteral("Mannschaft"))};
    evaluation.columns.insert(evaluation.columns.end(), rule.fields.columns.begin(),
                              rule.fields.columns.end());
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            const SeasonCounts counts = countSeason(season);
            int chosen = 1;
            // Starts from club 1, so each season read needs at least one club.
            long long best = rule.value(counts.clubs[1], season.pointsPerWin);
            for (int i = 2; i <= season.teamCount(); ++i) {
                const long long v = rule.value(counts.clubs[i], season.pointsPerWin);
                if (rule.pick == Pick::Greatest ? v > best : v < best) {
                    best = v;
                    chosen = i;
                }
            }
            const Selected selected{archive, season.team(chosen), counts.clubs[chosen], best};
            // Cells are season, club name, then the rule's own fields.
            evaluation.addLine(rule.key(best), rule.text(selected),
                               QStringList{seasonField(archive.shownLabel()),
                                           selected.team.longName.trimmed()} +
                                   rule.fields.values(selected));
        });
    return evaluation;
}

Evaluate bound(ClubRecordRule rule)
{
    // The rule is copied into the closure; the catalogue kind is not used.
    return [rule](const EvaluationInput& input, const CatalogueKind&) {
        return seasonRecordClubs(input, rule);
    };
}

// Every season's goals: the total, or the average per game.
Evaluation goalsOfEverySeason(const EvaluationInput& input, bool average)
{
    Evaluation evaluation;
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison"))};
    // With average the columns read average, total and games; without it, only the total. This
    // matches the cells each line gets below.
    if (average)
        evaluation.columns.push_back(FieldColumn::number(QStringLiteral("Tore pro Spiel")));
    evaluation.columns.push_back(FieldColumn::number(QStringLiteral("Tore")));
    if (average)
        evaluation.columns.push_back(FieldColumn::number(QStringLiteral("Spiele")));
    LeagueGoals league = leagueGoals(input.folder, input.lastYear);
    evaluation.messages = std::move(league.messages);
    for (const SeasonGoals& entry : league.seasons) {
        const QString label = ArchiveSeason::markedLabel(entry.label, entry.complete);
        const QString season = QStringLiteral("Saison ") + label + QStringLiteral(":    ");
        const QString goals = QString::number(entry.goals);
        if (!average) {
            // The key is the total padded to four places, the same text the line shows.
            evaluation.addLine(paddedNumber(entry.goals, 4),
                               season + paddedNumber(entry.goals, 4) +
                                   QStringLiteral(" Gesamt-Tore   "),
                               {seasonField(label), goals});
            continue;
        }
        // Cut after four characters, not rounded: 1,333… shows "1,33".
        const QString text = shortDecimal(entry.perGame(), QLatin1Char(',')).left(4);
        // The cut four-character text doubles as the sort key.
        evaluation.addLine(text,
                           season + text + QStringLiteral("   Tore pro Spiel bei ") +
                               paddedNumber(entry.goals, 4) +
                               QStringLiteral(" Gesamt-Toren in  ") +
                               QString::number(entry.games) + QStringLiteral(" Spielen"),
                           {seasonField(label), text, goals, QString::number(entry.games)});
    }
    return evaluation;
}

} // namespace

Evaluate seasonGoalsRecord(Pick pick, GoalSide side)
{
    // Both sides share key and text shapes; only the value function and the column header differ.
    auto value = side == GoalSide::Scored ? goalsScored : goalsConceded;
    const RecordFields fields = valueField(
        side == GoalSide::Scored ? QStringLiteral("Tore") : QStringLiteral("Gegentore"));
    if (pick == Pick::Greatest)
        return bound({pick, value, goalsKey,
                      [](const Selected& s) {
                          return s.prefix() + QStringLiteral(" = ") + signedNumber(s.value) +
                                 QStringLiteral(" Tore");
                      },
                      fields});
    // The smallest records put the club name last, after a fixed middle text naming the side.
    const QString middle = side == GoalSide::Scored ? QStringLiteral("  erzielte Tore:    ")
                                                    : QStringLiteral("  Gegentore:    ");
    return bound({pick, value, goalsKey,
                  [middle](const Selected& s) {
                      return QStringLiteral("  Saison ") + s.archive.shownLabel() +
                             QStringLiteral(":      ") + paddedNumber(s.value, 2) + middle +
                             s.team.longName;
                  },
                  fields});
}

Evaluate seasonDifferenceRecord(Pick pick)
{
    // The worst difference first: the value can be negative, so the key of
    // the smallest is shifted to stay a non-negative number of fixed width.
    auto key = pick == Pick::Greatest
                   ? std::function<QString(long long)>([](long long v) { return zeroPadded(v, 7); })
                   : [](long long v) { return zeroPadded(v + 100000000LL, 10); };
    // The cells show the goals as a pair and the plain difference, not the weighted value used for
    // ranking.
    const RecordFields fields{
        {FieldColumn::pair(QStringLiteral("Tore"), QStringLiteral("Gegentore")),
         FieldColumn::number(QStringLiteral("Differenz"))},
        [](const Selected& s) {
            const Block t = s.counts.total();
            return QStringList{pairField(t.goalsFor, t.goalsAgainst),
                               QString::number(t.goalsFor - t.goalsAgainst)};
        }};
    // Worked keys: 20:50 gives -29980, whose smallest key is "0099970020". 60:30 gives 30060,
    // whose greatest key is "0030060".
    return bound({pick, goalDifferenceValue, key, differenceText, fields});
}

Evaluate seasonHomeRecord(Pick pick)
{
    // The greatest record ranks by the home balance under the season's own rule.
    if (pick == Pick::Greatest)
        return bound(
            {pick, homeBalance, goalsKey,
             [](const Selected& s) {
                 const Block& h = s.counts.home;
                 const int ppw = s.archive.season.pointsPerWin;
                 QString line = s.prefix() + QStringLiteral(" = ") + QString::number(h.points);
                 // Minus points are shown only under the two-point rule; the cells leave that
                 // column empty otherwise.
                 if (ppw == 2)
                     line += QLatin1Char(':') + QString::number(h.minusPoints);
                 return line + QStringLiteral(" Punkte  ( ") + QString::number(ppw) +
                        QStringLiteral("-Punkte-Regel )");
             },
             {{FieldColumn::number(QStringLiteral("Heimpunkte")),
               FieldColumn::number(QStringLiteral("Heim-Minuspunkte")),
               FieldColumn::number(QStringLiteral("Punkte pro Sieg"))},
              [](const Selected& s) {
                  const Block& h = s.counts.home;
                  const int ppw = s.archive.season.pointsPerWin;
                  return QStringList{QString::number(h.points),
                                     ppw == 2 ? QString::number(h.minusPoints) : QString(),
                                     QString::number(ppw)};
              }}});
    // The smallest record ranks by three-point home points instead, so seasons under either rule
    // compare alike.
    return bound({pick, homeThreePoint, plus100Key,
                  [](const Selected& s) {
                      // The value is right-aligned in 14 characters: 39 builds "      39 Punkte:
                      // " (18 characters), and right(14) drops the first four blanks.
                      return QStringLiteral(" Saison ") + s.archive.shownLabel() +
                             QStringLiteral(":  ") +
                             (QStringLiteral("      ") + QString::number(s.value) +
                              QStringLiteral(" Punkte:  "))
                                 .right(14) +
                             s.team.longName.toUpper();
                  },
                  valueField(QStringLiteral("Heimpunkte (3 pro Sieg)"))});
}

Evaluate seasonAwayRecord(Pick pick)
{
    // Ranked by three-point away points with the same shifted key as the smallest home record.
    return bound({pick, awayThreePoint, plus100Key, pointsLine,
                  valueField(QStringLiteral("Auswärtspunkte (3 pro Sieg)"))});
}

Evaluate seasonCountRecord(Pick pick, int Block::*count, const char* word)
{
    const QString suffix = QLatin1Char(' ') + QLatin1String(word) + QStringLiteral("   ");
    // count selects a Block member such as &Block::wins, read from the club's season totals. The
    // key pads it to two places.
    return bound({pick, [count](const ClubCounts& c, int) { return (long long)(c.total().*count); },
                  [](long long v) { return paddedNumber(v, 2); },
                  [suffix](const Selected& s) {
                      // word serves as the line text and as the column header.
                      return s.season() + paddedNumber(s.value, 2) + suffix + s.team.longName;
                  },
                  valueField(QLatin1String(word))});
}

Evaluation seasonGoalTotals(const EvaluationInput& input, const CatalogueKind&)
{
    return goalsOfEverySeason(input, false);
}

Evaluation seasonGoalAverages(const EvaluationInput& input, const CatalogueKind&)
{
    return goalsOfEverySeason(input, true);
}

Evaluation eternalTable(const EvaluationInput& input, const CatalogueKind&)
{
    Evaluation evaluation;
    // One sum per register entry, indexed like input.teams.
    std::vector<Block> sums(input.teams.size());
    // The register's entries by short name, so that a season's club is
    // looked up once (a short name the register holds twice counts for both).
    QMultiHash<QString, qsizetype> entries;
    for (qsizetype e = 0; e < input.teams.size(); ++e)
        entries.insert(input.teams.at(e).shortName, e);
    walkSeasons(input.folder, input.lastYear, &evaluation.messages,
                [&](const ArchiveSeason& archive) {
                    const Season& season = archive.season;
                    const SeasonCounts counts = countSeason(season);
                    for (int i = 1; i <= season.teamCount(); ++i) {
                        const QString& name = season.team(i).shortName;
                        // Values of one key lie together in a QMultiHash, so the walk from
                        // constFind stops at the first other key. Each entry with this short name
                        // gets the club's season total.
                        for (auto e = entries.constFind(name);
                             e != entries.cend() && e.key() == name; ++e)
                            sums[size_t(*e)] += counts.clubs[size_t(i)].total();
                    }
                });
    std::vector<EvaluationLine> lines;
    for (qsizetype e = 0; e < input.teams.size(); ++e) {
        const Block& s = sums[e];
        lines.push_back(
            {zeroPadded(10000LL * s.points + 2000 - s.minusPoints, 8),
             padThenCut(nameInColumn(input.teams.at(e).longName, 25), 20, 25) + QStringLiteral("   ") +
                 paddedNumber(s.games, 4) + QLatin1Char(' ') + paddedNumber(s.wins, 4) +
                 QLatin1Char(' ') + paddedNumber(s.draws, 4) + QLatin1Char(' ') +
                 paddedNumber(s.losses, 4) + QStringLiteral("   ") + paddedNumber(s.goalsFor, 4) +
                 QLatin1Char(':') + paddedNumber(s.goalsAgainst, 4) + QStringLiteral("  ") +
                 paddedNumber(s.points, 4) + QLatin1Char(':') + paddedNumber(s.minusPoints, 4),
             false, false, false,
             // the place goes first once the order is known
             {input.teams.at(e).longName.trimmed(), QString::number(s.games),
              QString::number(s.wins), QString::number(s.draws), QString::number(s.losses),
              pairField(s.goalsFor, s.goalsAgainst), pairField(s.points, s.minusPoints)}});
    }
    // Descending keys. The sort is stable, so entries with equal points and minus points keep
    // register order.
    std::stable_sort(
        lines.begin(), lines.end(),
        [](const EvaluationLine& a, const EvaluationLine& b) { return a.key > b.key; });
    // Place numbers follow the sorted order and go both before the text and into the first cell.
    for (size_t k = 0; k < lines.size(); ++k) {
        lines[k].text =
            paddedNumber(static_cast<long long>(k) + 1, 2) + QStringLiteral(". ") + lines[k].text;
        lines[k].fields.prepend(QString::number(k + 1));
    }
    // The header line is added after numbering, so it gets no place; its key is the largest
    // eight-digit value.
    lines.push_back(
        {QStringLiteral("99999999"),
         QStringLiteral(
             "Pl. Mannschaft                Spiele  gw   ue   vl    Tore        Punkte")});
    evaluation.lines = std::move(lines);
    // The columns are place and name, then the record columns that recordColumns returns, to match
    // the cells built above.
    evaluation.columns = {FieldColumn::number(QStringLiteral("Platz")),
                          FieldColumn::text(QStringLiteral("Mannschaft"))};
    const std::vector<FieldColumn> record = recordColumns(false);
    evaluation.columns.insert(evaluation.columns.end(), record.begin(), record.end());
    return evaluation;
}

} // namespace torvio::alltime
