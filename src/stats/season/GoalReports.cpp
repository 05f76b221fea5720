#include "stats/season/GoalReports.h"

#include "stats/season/ReportSort.h"
#include "stats/season/Runs.h"
#include "stats/season/SeasonStatTexts.h"
#include "text/FixedWidth.h"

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

QString hyphens(int count)
{
    return QString(count, QLatin1Char('-'));
}

QString seasonTitle(const Season& season)
{
    return QStringLiteral(" Saison ") + season.seasonLabel() + QLatin1Char(' ');
}

// Calls f(matchday, home, away, score) for every game with a result, by
// matchday and game order.
template <class F> void forEachResult(const Season& season, F f)
{
    for (int m = 1; m <= season.matchdayCount(); ++m) {
        for (int g = 1; g <= season.gamesPerMatchday(); ++g) {
            const int h = season.homeTeam(g, m);
            const int a = season.awayTeam(g, m);
            Score s;
            if (h == 0 || a == 0 || h == a || !parseResult(season.result(h, a), &s))
                continue;
            f(m, h, a, s);
        }
    }
}

// The bar of a matchday's goals: "ooooO" repeated, 50 characters at most,
// ending in ">" when the goals do not fit, filled up with dots.
QString goalBar(int goals)
{
    QString bar;
    bar.reserve(50);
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

// The decimal text of an average, "." as separator, no exponent.
QString decimalText(double value)
{
    QString text = QString::number(value, 'f', 12);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace

SeasonStatResult goalsPerMatchday(const Season& season)
{
    const int days = season.matchdayCount();
    std::vector<int> goals(days + 1, 0), games(days + 1, 0);
    int total = 0, played = 0;
    forEachResult(season, [&](int m, int, int, const Score& s) {
        goals[m] += s.home + s.away;
        ++games[m];
        total += s.home + s.away;
        ++played;
    });
    if (played == 0)
        return StatMessage{SeasonStatTexts::noResults};

    TextReport report;
    report.fontFamily = QStringLiteral("Courier");
    report.pointSize = 12;
    StyledText& text = report.text;
    const TextStyle bold = boldStyle();
    text.addLine(QStringLiteral(" TORE PRO SPIELTAG"), bold);
    text.addLine(QStringLiteral(" 1. Fussball-Bundesliga"), bold);
    text.addLine(seasonTitle(season), bold);
    text.addLine(hyphens(64));
    // The records: the earliest matchday keeps a tied record; a matchday
    // counts as soon as one of its games has a result.
    std::optional<int> highDay, lowDay;
    for (int m = 1; m <= days; ++m) {
        const QString head = QLatin1Char(' ') + padNumber(m, 2) + QStringLiteral(". SpTg: ");
        if (games[m] == 0) {
            text.addLine(head + QStringLiteral("am ") + season.matchdayDate(m));
            continue;
        }
        text.addLine(head + goalBar(goals[m]) + padNumber(goals[m], 2));
        if (!highDay || goals[m] > goals[*highDay])
            highDay = m;
        if (!lowDay || goals[m] < goals[*lowDay])
            lowDay = m;
    }
    text.addLine(hyphens(64));
    text.addLine(QStringLiteral(" Tor - Rekord: ") + signedText(goals[*highDay]) +
                     QStringLiteral(" Tore am ") + padNumber(*highDay, 2) +
                     QStringLiteral(". Spieltag"),
                 bold);
    text.addLine(QStringLiteral(" Minus-Rekord: ") + signedText(goals[*lowDay]) +
                     QStringLiteral(" Tore am ") + padNumber(*lowDay, 2) +
                     QStringLiteral(". Spieltag"),
                 bold);
    text.addLine(QStringLiteral(" Gesamt      : ") + signedText(total) +
                     QStringLiteral(" Tore in") + signedText(played) + QStringLiteral(" Spielen "),
                 bold);
    // The average is cut after its sixth character, not rounded: 2.9215… shows " 2.921".
    text.addLine(QStringLiteral(" Durchschnitt: ") + decimalText(double(total) / played).left(6) +
                     QStringLiteral(" Tore pro Spiel "),
                 bold);
    text.addLine(hyphens(64));
    return report;
}

TextReport resultFrequencies(const Season& season)
{
    // The counts cover 0 … 15 goals on each side, and more when a result needs it.
    int size = 16;
    forEachResult(season, [&](int, int, int, const Score& s) {
        size = std::max({size, s.home + 1, s.away + 1});
    });
    std::vector<int> counts(size_t(size) * size, 0);
    int homeWins = 0, draws = 0, awayWins = 0;
    forEachResult(season, [&](int, int, int, const Score& s) {
        ++counts[size_t(s.home) * size + s.away];
        if (s.home > s.away)
            ++homeWins;
        else if (s.home == s.away)
            ++draws;
        else
            ++awayWins;
    });

    TextReport report;
    report.fontFamily = QStringLiteral("Courier");
    report.pointSize = 12;
    StyledText& text = report.text;
    const TextStyle bold = boldStyle();
    const QString line63 = hyphens(63);
    text.addLine(QStringLiteral(" ERGEBNIS-HÄUFIGKEIT sortiert"), bold);
    text.addLine(QStringLiteral(" 1. Fussball-Bundesliga"), bold);
    text.addLine(seasonTitle(season), bold);
    text.addLine(line63);

    struct Ranked
    {
        int count;
        QString text;
    };
    std::vector<Ranked> ranked;
    for (int h = 0; h < size; ++h) {
        for (int a = 0; a < size; ++a) {
            const int c = counts[size_t(h) * size + a];
            if (c > 0)
                ranked.push_back({c, QStringLiteral(" Ergebnis ") + padNumber(h, 2) +
                                         QLatin1Char(':') + padNumber(a, 2) +
                                         QStringLiteral(" = ") + padNumber(c, 4) +
                                         QStringLiteral(" mal ")});
        }
    }
    sortDescending(ranked, [](const Ranked& r) { return r.count; });
    for (size_t i = 0; i < ranked.size(); ++i)
        text.addLine(QStringLiteral(" Platz ") + padNumber(long(i) + 1, 2) +
                     QStringLiteral(":   ") + ranked[i].text);
    text.addLine(line63);
    for (int i = 0; i < 3; ++i)
        text.addLine(QStringLiteral(" "));

    text.addLine(QStringLiteral(" ERGEBNIS-HÄUFIGKEIT Matrix"), bold);
    text.addLine(QStringLiteral(" 1. Fussball-Bundesliga"), bold);
    text.addLine(seasonTitle(season), bold);
    text.addLine(line63);
    QString header(9, QLatin1Char(' '));
    for (int a = 0; a < size; ++a)
        header += padNumber(a, 3);
    text.addLine(header + QStringLiteral(" Gast"));
    text.addLine(line63);
    for (int h = 0; h < size; ++h) {
        QString row = h == 0 ? QStringLiteral(" Heim") + padNumber(0, 2) + QStringLiteral(": ")
                             : QStringLiteral("     ") + padNumber(h, 2) + QStringLiteral(": ");
        for (int a = 0; a < size; ++a) {
            const int c = counts[size_t(h) * size + a];
            row += c == 0 ? QStringLiteral("  -") : QLatin1Char(' ') + padNumber(c, 2);
        }
        text.addLine(row);
    }
    text.addLine(line63);
    text.addLine(QString());
    text.addLine(QString());

    text.addLine(QStringLiteral("Ergebnisverteilung nach Heimsieg/Ue/Auswärtssieg"), bold);
    text.addLine(QStringLiteral(" "));
    text.addLine(QStringLiteral("Heimsiege ......... : ") + padNumber(homeWins, 4));
    text.addLine(QStringLiteral("Unentschieden ..... : ") + padNumber(draws, 4));
    text.addLine(QStringLiteral("Auswärtssiege ..... : ") + padNumber(awayWins, 4));
    text.addLine(line63);
    return report;
}

TextReport highestScoringGames(const Season& season)
{
    struct Game
    {
        int goals;
        QString text;
    };
    std::vector<Game> found;
    forEachResult(season, [&](int m, int h, int a, const Score& s) {
        const int goals = s.home + s.away;
        if (goals >= 6)
            found.push_back({goals, padNumber(m, 2) + QStringLiteral(". Spieltag: ") +
                                        leftIn(season.team(h).longName, 20) +
                                        QStringLiteral(" - ") +
                                        leftIn(season.team(a).longName, 20) + QStringLiteral("  ") +
                                        season.result(h, a)});
    });
    sortDescending(found, [](const Game& g) { return g.goals; });

    TextReport report;
    report.fontFamily = QStringLiteral("Courier New");
    report.pointSize = 11;
    StyledText& text = report.text;
    text.addLine(QString());
    text.addLine(QStringLiteral(" Die torreichsten Spiele der Saison mit mindestens 6 Toren "),
                 boldStyle());
    text.addLine(hyphens(60));
    for (const Game& g : found)
        text.addLine(g.text);
    text.highlight(season.favouriteLong(), true, std::nullopt, Qt::CaseInsensitive);
    return report;
}

} // namespace torvio
