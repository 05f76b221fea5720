/*
 * Builds three season reports from the games that have a result: goals per matchday, how often
 * each score occurred, and the games with at least six goals. Each report first collects its
 * numbers from the shared game walk (forEachCountedGame, or countMatchdayGoals for the matchday
 * totals). It then writes two things side by side: fixed-width styled text for display, and a
 * field table of columns and rows for the exports. Ranked lists go through sortDescending, so tied
 * entries keep the order that sort produces from the walk order. Only goalsPerMatchday can return
 * a message instead of a report, when no game has a result.
 */
#include "stats/season/GoalReports.h"

#include "standings/GameWalk.h"
#include "stats/season/ReportSort.h"
#include "stats/season/SeasonStatTexts.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

#include <algorithm>
#include <optional>

namespace torvio {

namespace {

TextStyle boldStyle()
{
    TextStyle s;
    s.bold = true;
    return s;
}

QString seasonTitle(const Season& season)
{
    return QStringLiteral(" Saison ") + season.seasonLabel() + QLatin1Char(' ');
}

// The bar of a matchday's goals: "ooooO" repeated, 50 characters at most,
// ending in ">" when the goals do not fit, filled up with dots.
QString goalBar(int goals)
{
    QString bar;
    bar.reserve(50);
    // Each of the 50 positions is decided on its own. For 7 goals this gives "ooooOoo" followed by
    // 43 dots. For exactly 50 goals the last mark is 'O', because the '>' appears only when goals
    // exceed 50. For 55 goals, 49 marks are followed by '>'.
    for (int k = 1; k <= 50; ++k) {
        if (k > goals)
            bar += QLatin1Char('.');
        else if (k == 50 && goals > 50)
            bar += QLatin1Char('>');
        else
            bar += QLatin1Char(k % 5 == 0 ? 'O' : 'o');
    }
    return bar;
}

} // namespace

MatchdayGoals countMatchdayGoals(const Season& season)
{
    MatchdayGoals counted;
    // Both vectors get one slot more than the matchday count, so a game's matchday number is used
    // as the index directly. Slot 0 stays zero, and every game's matchday must lie in 1 …
    // matchdayCount.
    counted.goals.assign(season.matchdayCount() + 1, 0);
    counted.games.assign(season.matchdayCount() + 1, 0);
    forEachCountedGame(season, [&](const SeasonGame& game) {
        const Score& s = game.score;
        counted.goals[game.matchday] += s.home + s.away;
        ++counted.games[game.matchday];
        // The total and the game count cover the whole season. They feed the overall line and
        // serve as the divisor of the average.
        counted.total += s.home + s.away;
        ++counted.played;
    });
    return counted;
}

SeasonStatResult goalsPerMatchday(const Season& season)
{
    const int days = season.matchdayCount();
    const MatchdayGoals counted = countMatchdayGoals(season);
    const std::vector<int>& goals = counted.goals;
    const std::vector<int>& games = counted.games;
    const int total = counted.total, played = counted.played;
    // This guard keeps the code below sound. With at least one played game, some matchday has
    // games > 0, so highDay and lowDay are set before they are dereferenced, and the average never
    // divides by zero.
    if (played == 0)
        return StatMessage{SeasonStatTexts::noResults};

    TextReport report;
    report.fontFamily = QStringLiteral("Courier");
    report.pointSize = 12;
    StyledText& text = report.text;
    const TextStyle bold = boldStyle();
    text.addLine(QStringLiteral(" TORE PRO SPIELTAG"), bold);
    text.addLine(QStringLiteral(" 1. Fußball-Bundesliga"), bold);
    text.addLine(seasonTitle(season), bold);
    text.addLine(repeated('-', 64));
    // The records: the earliest matchday keeps a tied record; a matchday
    // counts as soon as one of its games has a result.
    FieldTable& fields = report.fields;
    fields.columns = {FieldColumn::number(QStringLiteral("Spieltag")),
                      FieldColumn::text(QStringLiteral("Datum")),
                      FieldColumn::number(QStringLiteral("Tore"))};
    std::optional<int> highDay, lowDay;
    for (int m = 1; m <= days; ++m) {
        const QString head = QLatin1Char(' ') + paddedNumber(m, 2) + QStringLiteral(". SpTg: ");
        // A matchday with no result shows its date instead of a bar and exports an empty goals
        // cell. It is left out of both records. A matchday whose games all ended 0:0 still counts,
        // and can hold the low record with 0 goals.
        if (games[m] == 0) {
            text.addLine(head + QStringLiteral("am ") + season.matchdayDate(m));
            fields.rows.push_back({QString::number(m), season.matchdayDate(m), QString()});
            continue;
        }
        text.addLine(head + goalBar(goals[m]) + paddedNumber(goals[m], 2));
        fields.rows.push_back({QString::number(m), QString(), QString::number(goals[m])});
        if (!highDay || goals[m] > goals[*highDay])
            highDay = m;
        // With a single played matchday, the high and low records name the same matchday.
        if (!lowDay || goals[m] < goals[*lowDay])
            lowDay = m;
    }
    text.addLine(repeated('-', 64));
    text.addLine(QStringLiteral(" Tor - Rekord: ") + signedNumber(goals[*highDay]) +
                     QStringLiteral(" Tore am ") + paddedNumber(*highDay, 2) +
                     QStringLiteral(". Spieltag"),
                 bold);
    text.addLine(QStringLiteral(" Minus-Rekord: ") + signedNumber(goals[*lowDay]) +
                     QStringLiteral(" Tore am ") + paddedNumber(*lowDay, 2) +
                     QStringLiteral(". Spieltag"),
                 bold);
    text.addLine(QStringLiteral(" Gesamt      : ") + signedNumber(total) +
                     QStringLiteral(" Tore in") + signedNumber(played) +
                     QStringLiteral(" Spielen "),
                 bold);
    // The average is cut after its sixth character, not rounded: 2.9215… shows " 2.921".
    const QString average =
        (QLatin1Char(' ') + shortDecimal(double(total) / played, QLatin1Char('.'))).left(6);
    text.addLine(QStringLiteral(" Durchschnitt: ") + average + QStringLiteral(" Tore pro Spiel "),
                 bold);
    // Under the matchdays the files give the records and totals: what they
    // are in the first column, where or in how many games in the second.
    auto summary = [&](const QString& name, const QString& where, const QString& value) {
        fields.rows.push_back({name, where, value});
    };
    summary(QStringLiteral("Tor - Rekord"), QString::number(*highDay) + QStringLiteral(". Spieltag"),
            QString::number(goals[*highDay]));
    summary(QStringLiteral("Minus-Rekord"), QString::number(*lowDay) + QStringLiteral(". Spieltag"),
            QString::number(goals[*lowDay]));
    summary(QStringLiteral("Gesamt"), QString::number(played) + QStringLiteral(" Spielen"),
            QString::number(total));
    // The export takes the display's cut average, trims it and uses a decimal comma: " 2.921"
    // becomes "2,921".
    summary(QStringLiteral("Durchschnitt"), QString(),
            average.trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
    text.addLine(repeated('-', 64));
    return report;
}

TextReport resultFrequencies(const Season& season)
{
    // The counts cover 0 … 15 goals on each side, and more when a result needs it.
    int size = 16;
    forEachCountedGame(season, [&](const SeasonGame& game) {
        // This first pass sizes the matrix before anything is counted. One 17:2 game raises size
        // from 16 to 18, so the counts become an 18 × 18 grid.
        size = std::max({size, game.score.home + 1, game.score.away + 1});
    });
    // The grid is flat and row-major: home goals select the row, away goals the column.
    std::vector<int> counts(size_t(size) * size, 0);
    OutcomeCounts outcomes;
    forEachCountedGame(season, [&](const SeasonGame& game) {
        const Score& s = game.score;
        // With size 16, a 2:1 result increments index 2 × 16 + 1 = 33.
        ++counts[size_t(s.home) * size + s.away];
        outcomes.add(s);
    });

    TextReport report;
    report.fontFamily = QStringLiteral("Courier");
    report.pointSize = 12;
    StyledText& text = report.text;
    const TextStyle bold = boldStyle();
    const QString line63 = repeated('-', 63);
    text.addLine(QStringLiteral(" ERGEBNIS-HÄUFIGKEIT sortiert"), bold);
    text.addLine(QStringLiteral(" 1. Fußball-Bundesliga"), bold);
    text.addLine(seasonTitle(season), bold);
    text.addLine(line63);

    struct Ranked
    {
        int count;
        QString text;
        QString result; // "h:a"
    };
    std::vector<Ranked> ranked;
    // Results are gathered in order of home goals, then away goals. That is the starting order
    // sortDescending receives, so it decides how equally frequent results end up ordered.
    for (int h = 0; h < size; ++h) {
        for (int a = 0; a < size; ++a) {
            const int c = counts[size_t(h) * size + a];
            if (c > 0)
                ranked.push_back({c,
                                  QStringLiteral(" Ergebnis ") + paddedNumber(h, 2) +
                                      QLatin1Char(':') + paddedNumber(a, 2) + QStringLiteral(" = ") +
                                      paddedNumber(c, 4) + QStringLiteral(" mal "),
                                  pairField(h, a)});
        }
    }
    sortDescending(ranked, [](const Ranked& r) { return r.count; });
    // The files hold the ranked results and the distribution; the matrix
    // between them is the same counts in another order.
    FieldTable& fields = report.fields;
    fields.columns = {FieldColumn::number(QStringLiteral("Platz")),
                      FieldColumn::pair(QStringLiteral("Heimtore"), QStringLiteral("Gasttore")),
                      FieldColumn::number(QStringLiteral("Anzahl"))};
    for (size_t i = 0; i < ranked.size(); ++i) {
        // Places are simply positions after the sort, so tied counts still receive different place
        // numbers.
        text.addLine(QStringLiteral(" Platz ") + paddedNumber(long(i) + 1, 2) +
                     QStringLiteral(":   ") + ranked[i].text);
        fields.rows.push_back({QString::number(i + 1), ranked[i].result, QString::number(ranked[i].count)});
    }
    text.addLine(line63);
    for (int i = 0; i < 3; ++i)
        text.addLine(QStringLiteral(" "));

    text.addLine(QStringLiteral(" ERGEBNIS-HÄUFIGKEIT Matrix"), bold);
    text.addLine(QStringLiteral(" 1. Fußball-Bundesliga"), bold);
    text.addLine(seasonTitle(season), bold);
    text.addLine(line63);
    // Nine spaces match the row prefix, " Heim" or five spaces plus two digits and ": ". Each
    // count column is then three characters wide, keeping the header numbers above their counts.
    QString header(9, QLatin1Char(' '));
    for (int a = 0; a < size; ++a)
        header += paddedNumber(a, 3);
    text.addLine(header + QStringLiteral(" Gast"));
    text.addLine(line63);
    for (int h = 0; h < size; ++h) {
        QString row = h == 0 ? QStringLiteral(" Heim") + paddedNumber(0, 2) + QStringLiteral(": ")
                             : QStringLiteral("     ") + paddedNumber(h, 2) + QStringLiteral(": ");
        for (int a = 0; a < size; ++a) {
            const int c = counts[size_t(h) * size + a];
            // A score that never occurred shows as a dash rather than a zero.
            row += c == 0 ? QStringLiteral("  -") : QLatin1Char(' ') + paddedNumber(c, 2);
        }
        text.addLine(row);
    }
    text.addLine(line63);
    text.addLine(QString());
    text.addLine(QString());

    text.addLine(QStringLiteral("Ergebnisverteilung nach Heimsieg/Ue/Auswärtssieg"), bold);
    text.addLine(QStringLiteral(" "));
    text.addLine(QStringLiteral("Heimsiege ......... : ") + paddedNumber(outcomes.homeWins, 4));
    text.addLine(QStringLiteral("Unentschieden ..... : ") + paddedNumber(outcomes.draws, 4));
    text.addLine(QStringLiteral("Auswärtssiege ..... : ") + paddedNumber(outcomes.awayWins, 4));
    // The outcome totals go into the same three export columns as the ranked rows: the name under
    // "Platz", an empty pair cell, and the count.
    fields.rows.push_back({QStringLiteral("Heimsiege"), QString(), QString::number(outcomes.homeWins)});
    fields.rows.push_back({QStringLiteral("Unentschieden"), QString(), QString::number(outcomes.draws)});
    fields.rows.push_back({QStringLiteral("Auswärtssiege"), QString(), QString::number(outcomes.awayWins)});
    text.addLine(line63);
    return report;
}

TextReport highestScoringGames(const Season& season)
{
    struct Game
    {
        int goals;
        QString text;
        QStringList fields;
    };
    std::vector<Game> found;
    forEachCountedGame(season, [&](const SeasonGame& game) {
        const int m = game.matchday;
        const int h = game.home;
        const int a = game.away;
        const int goals = game.score.home + game.score.away;
        // Only the sum of both sides counts, so 6:0 and 3:3 both qualify.
        if (goals >= 6)
            found.push_back({goals,
                             paddedNumber(m, 2) + QStringLiteral(". Spieltag: ") +
                                 leftIn(nameInColumn(season.team(h).longName), kNameColumn) +
                                 QStringLiteral(" - ") +
                                 leftIn(nameInColumn(season.team(a).longName), kNameColumn) +
                                 QStringLiteral("  ") + season.result(h, a),
                             {QString::number(m), season.team(h).longName.trimmed(),
                              season.team(a).longName.trimmed(),
                              pairField(game.score.home, game.score.away)}});
    });
    // Games are ranked by total goals only. Games with equal totals are ordered by sortDescending
    // from the walk order.
    sortDescending(found, [](const Game& g) { return g.goals; });

    TextReport report;
    report.fontFamily = QStringLiteral("Courier New");
    report.pointSize = 11;
    StyledText& text = report.text;
    text.addLine(QString());
    text.addLine(QStringLiteral(" Die torreichsten Spiele der Saison mit mindestens 6 Toren "),
                 boldStyle());
    text.addLine(repeated('-', 60));
    report.fields.columns = {
        FieldColumn::number(QStringLiteral("Spieltag")),
        FieldColumn::text(QStringLiteral("Heim-Mannschaft")),
        FieldColumn::text(QStringLiteral("Gast-Mannschaft")),
        FieldColumn::pair(QStringLiteral("Heimtore"), QStringLiteral("Gasttore"))};
    for (const Game& g : found) {
        text.addLine(g.text);
        report.fields.rows.push_back(g.fields);
    }
    // The favourite club's name is highlighted as it was written into the lines, through
    // nameInColumn, ignoring case.
    text.highlight(nameInColumn(season.favouriteLong()), true, std::nullopt, Qt::CaseInsensitive);
    return report;
}

} // namespace torvio
