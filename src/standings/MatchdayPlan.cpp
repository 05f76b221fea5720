/*
 * Prepares the next matchday for print. kickOffList turns its game slots into editable KickOff
 * rows, and shiftDay, shiftTime and sortKickOffs change those rows. buildMatchdayPlan then sets
 * the table, the rows and a preview of the following matchdays into fixed-width lines. The next
 * matchday is the one after the last played, so the rows and the plan must come from the same
 * season state to agree. All alignment rests on padding every name to 20 characters after
 * nameInColumn.
 */
#include "standings/MatchdayPlan.h"

#include "standings/GameWalk.h"
#include "standings/TableText.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

namespace torvio {

namespace {

QDate parseSeasonDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

// Where the result box begins in a game line: date, time, " | ", two
// names of 20 with " - " between them, "   |".
constexpr int kResultBox = 8 + 1 + 5 + 3 + 20 + 3 + 20 + 4;

// Indexed by QDate::dayOfWeek() − 1, where Monday is 1 and Sunday is 7.
const QString kShortDays[] = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                              QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                              QStringLiteral("So")};

QString gameText(const Season& s, int game, int matchday)
{
    // A place with no club (0) gives an empty name, which is padded to 20 blanks like any other.
    // Each returned line is therefore 20 + 3 + 20 = 43 characters.
    auto name = [&](int team) { return team > 0 ? s.team(team).longName : QString(); };
    return leftIn(nameInColumn(name(s.homeTeam(game, matchday))), 20) + QStringLiteral(" - ") +
           leftIn(nameInColumn(name(s.awayTeam(game, matchday))), 20);
}

} // namespace

QString KickOff::sortKey() const
{
    // A valid date written as yyyyMMdd sorts chronologically as text: 15.08.2009 at 15:30 gives
    // 2009081515:30. A row without a valid date falls back to its raw text and sorts by that text.
    return (date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : dateText) + time;
}

int nextMatchday(const Season& season)
{
    return season.lastPlayedMatchday() + 1;
}

QList<KickOff> kickOffList(const Season& season)
{
    QList<KickOff> games;
    const int d = nextMatchday(season);
    // Once every matchday has results there is nothing to schedule, and the list stays empty.
    if (d > season.matchdayCount())
        return games;
    const QString seasonDate = season.matchdayDate(d);
    const QDate date = parseSeasonDate(seasonDate);
    forEachGameSlot(season, d, d, [&](const SeasonGame& game) {
        KickOff k;
        k.date = date;
        // Every row of the matchday shares one date, and its time keeps the KickOff default of
        // 15:30.
        k.dateText = date.isValid() ? date.toString(QStringLiteral("dd.MM.yy")) : seasonDate;
        k.home = game.home > 0 ? season.team(game.home).longName : QString();
        k.away = game.away > 0 ? season.team(game.away).longName : QString();
        games.append(k);
    });
    return games;
}

bool shiftDay(KickOff& game, int days)
{
    // A matchday text that is no date cannot be moved, and dateText is rewritten only for a valid
    // date.
    if (!game.date.isValid())
        return false;
    game.date = game.date.addDays(days);
    game.dateText = game.date.toString(QStringLiteral("dd.MM.yy"));
    return true;
}

bool shiftTime(KickOff& game, int minutes)
{
    // The limits are tested on the text before the shift, so they stop only a time that stands
    // exactly at 15:00 or 22:00. For example, from 15:30 a step of −30 reaches 15:00, and the next
    // earlier step is then refused.
    if ((minutes < 0 && game.time == QLatin1String("15:00")) ||
        (minutes > 0 && game.time == QLatin1String("22:00")))
        return false;
    // A time that does not read as hh:mm leaves the row unchanged, and the function returns false.
    const QTime time = QTime::fromString(game.time, QStringLiteral("hh:mm"));
    if (!time.isValid())
        return false;
    game.time = time.addSecs(minutes * 60).toString(QStringLiteral("hh:mm"));
    return true;
}

void sortKickOffs(QList<KickOff>& games)
{
    // The sort is stable, so games with the same date and time keep their slot order.
    std::stable_sort(games.begin(), games.end(),
                     [](const KickOff& a, const KickOff& b) { return a.sortKey() < b.sortKey(); });
}

QString weekdayDate(const QString& seasonDate)
{
    const QDate date = parseSeasonDate(seasonDate);
    if (!date.isValid())
        return seasonDate;
    return kShortDays[date.dayOfWeek() - 1] + QLatin1Char(' ') + seasonDate;
}

StyledText buildMatchdayPlan(const Season& season, const Table& table, const QList<KickOff>& games)
{
    StyledText plan;
    // The overall goals take 6 places and the goal value 5, so that 101:38,
    // 15:108 and a quotient of 10,00 stand whole; the heading follows.
    const QString rule(101, QLatin1Char('-'));
    plan.addLine(QStringLiteral(" "));
    plan.addLine(QStringLiteral("Saison ") + season.seasonLabel() +
                 QStringLiteral("          Gesamt ----------------------- | Heimspiele ----------| "
                                "Auswärtsspiele-------"));
    const QString valueHeading =
        table.goalRule == GoalRule::Quotient ? QStringLiteral("Quo ") : QStringLiteral("Diff");
    plan.addLine(QStringLiteral(" # Verein               Sp gw ue vl Tore    ") + valueHeading +
                 QStringLiteral("   Pkt | gw ue vl Tore    Pkt | gw ue vl Tore    Pkt "));
    plan.addLine(rule);
    for (const StandingsRow& row : table.rows) {
        const QStringList all = overallRowTexts(row, table);
        // Columns count from 1 as in TableColumn, hence column − 1. Each cell is trimmed,
        // right-aligned in width and followed by one space.
        auto field = [&](int column, int width) { return rightIn(all.at(column - 1).trimmed(), width) + QLatin1Char(' '); };
        // rankText pads the rank to 3 characters; here it is trimmed and padded again to 2.
        QString line = rightIn(all.at(0).trimmed(), 2) + QLatin1Char(' ') + leftIn(nameInColumn(row.longName), 20) + QLatin1Char(' ');
        line += field(TableColumn::Games, 2) + field(TableColumn::Wins, 2) +
                field(TableColumn::Draws, 2) + field(TableColumn::Losses, 2) +
                field(TableColumn::Goals, 6) + field(TableColumn::GoalValue, 5) +
                field(TableColumn::Points, 5);
        // In the home and away blocks, first + 1 … first + 4 are wins, draws, losses and goals,
        // and first + 6 is the points. The games and goal-value columns, at first and first + 5,
        // are left out to match the heading. For the home block that means columns 14 … 17 and 19.
        for (int first : {int(TableColumn::HomeFirst), int(TableColumn::AwayFirst)}) {
            line += QStringLiteral("| ");
            line += field(first + 1, 2) + field(first + 2, 2) + field(first + 3, 2) +
                    field(first + 4, 5) + field(first + 6, 5);
        }
        plan.addLine(line);
    }
    plan.addLine(rule);
    plan.addLine(QStringLiteral(" "));
    plan.addLine(QStringLiteral(" "));

    const int d = nextMatchday(season);
    const int last = season.matchdayCount();
    // A d beyond the last matchday means every matchday already has a result.
    if (d > last) {
        TextStyle big;
        big.pointSize = 12;
        plan.addLine(QStringLiteral("Die Saison ist beendet: alle %1 Spieltage sind gespielt.").arg(last),
                     big);
    } else {
        TextStyle big;
        big.pointSize = 12;
        const QString equals(66, QLatin1Char('='));
        plan.addLine(equals, big);
        // The heading takes the size of the game lines, so that its captions
        // stand over the boxes on paper as in the text: "Ergebnis" begins
        // with the result box, the bars fall on the bars of the games.
        TextStyle medium;
        medium.pointSize = 10;
        // Padding to kResultBox (64) makes "Ergebnis" start where the result box of each game line
        // begins.
        plan.addLine(leftIn(QStringLiteral("%1. Spieltag ").arg(d), kResultBox) +
                         QStringLiteral("Ergebnis   | Tipp |"),
                     medium);
        plan.addLine(equals, big);
        for (const KickOff& k : games) {
            // The line is dateText (8) + space + time (5) + " | " + two names of 20 around " - " +
            // "   |", which makes 64 characters before the result box and matches kResultBox. This
            // holds only while dateText is 8 characters long, as a valid date gives.
            plan.addLine(k.dateText + QLatin1Char(' ') + k.time + QStringLiteral(" | ") +
                             leftIn(nameInColumn(k.home), 20) + QStringLiteral(" - ") +
                             leftIn(nameInColumn(k.away), 20) +
                             QStringLiteral("   |     :     |      |"),
                         medium);
            plan.addLine(QString(95, QLatin1Char('-')), medium);
        }
        TextStyle small;
        small.pointSize = 8;
        const QString rule45(45, QLatin1Char('-'));
        // With two or more matchdays left, the next two are shown side by side. With exactly one
        // left, only that one is shown. When d is itself the last matchday, no preview appears.
        if (d + 2 <= last) {
            plan.addLine(QString());
            plan.addLine(QStringLiteral("Die nächsten Spieltage: "), small);
            plan.addLine(rightIn(d + 1, 2) + QStringLiteral(". Spieltag am ") +
                             weekdayDate(season.matchdayDate(d + 1)) + QString(23, QLatin1Char(' ')) +
                             rightIn(d + 2, 2) + QStringLiteral(". Spieltag am ") +
                             weekdayDate(season.matchdayDate(d + 2)),
                         small);
            plan.addLine(rule45 + QString(7, QLatin1Char(' ')) + rule45, small);
            // Game g is the same slot on both matchdays, so each line pairs the games of one slot.
            for (int g = 1; g <= season.gamesPerMatchday(); ++g)
                plan.addLine(gameText(season, g, d + 1) + QString(9, QLatin1Char(' ')) +
                                 gameText(season, g, d + 2),
                             small);
            plan.addLine(rule45 + QString(7, QLatin1Char(' ')) + rule45, small);
        } else if (d + 1 == last) {
            plan.addLine(QString());
            plan.addLine(QStringLiteral("Der letzte Spieltag: "), small);
            plan.addLine(rightIn(d + 1, 2) + QStringLiteral(". Spieltag am ") +
                             weekdayDate(season.matchdayDate(d + 1)),
                         small);
            plan.addLine(rule45, small);
            for (int g = 1; g <= season.gamesPerMatchday(); ++g)
                plan.addLine(gameText(season, g, d + 1), small);
            plan.addLine(rule45, small);
        }
    }
    // A long name stands cut to 20 characters wherever the plan shows it.
    plan.highlight(nameInColumn(season.favouriteLong()).trimmed(), true, Rgb{255, 0, 0});
    return plan;
}

} // namespace torvio
