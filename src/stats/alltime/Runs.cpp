/*
 * Turns each club's season into a run string with one mark per matchday, then finds the longest
 * unbroken stretch of one mark in it. runStrings fills the strings from the counted games.
 * longestRunsOf normalises each string by a RunRule, measures it with longestRun and lists every
 * club whose run is long enough, season by season. longestRuns wraps a rule into an Evaluate, so
 * each kind of run is just one rule value.
 */
#include "stats/alltime/Runs.h"

#include "standings/GameWalk.h"
#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"

namespace torvio::alltime {

namespace {

// The first digit of a number of goals (never negative) as it is written.
QChar firstDigit(int goals)
{
    // Strips trailing digits until one is left: 12 becomes 1, 7 stays 7.
    while (goals >= 10)
        goals /= 10;
    return QLatin1Char(char('0' + goals));
}

} // namespace

std::vector<QString> runStrings(const Season& season, RunMarks marks)
{
    // A text of its own for each club, written through its characters.
    std::vector<QString> runs(size_t(season.teamCount()) + 1);
    // These point into each club's own buffer; the runs vector is not resized afterwards, so they
    // stay valid while the games are written.
    std::vector<QChar*> marksOf(runs.size(), nullptr);
    for (size_t club = 1; club < runs.size(); ++club) {
        runs[club] = QString(season.matchdayCount(), QLatin1Char('-'));
        marksOf[club] = runs[club].data();
    }
    // A matchday without a counted game for a club keeps its '-', which breaks any run.
    forEachCountedGame(season, [&](const SeasonGame& g) {
        QChar home;
        QChar away;
        switch (marks) {
        case RunMarks::Outcome:
            // home games in lower case, away games in capitals
            home = QLatin1Char(outcomeLetter(homeOutcome(g.score), true));
            away = QLatin1Char(outcomeLetter(awayOutcome(g.score)));
            break;
        // Each club gets the goals it let in: the home club the away goals, and the reverse.
        case RunMarks::GoalsConceded:
            home = firstDigit(g.score.away);
            away = firstDigit(g.score.home);
            break;
        case RunMarks::GoalsScored:
            home = firstDigit(g.score.home);
            away = firstDigit(g.score.away);
            break;
        }
        // Matchdays count from 1, so matchday 1 writes the first character.
        marksOf[size_t(g.home)][g.matchday - 1] = home;
        marksOf[size_t(g.away)][g.matchday - 1] = away;
    });
    return runs;
}

int longestRun(QStringView text, QChar c, int* start)
{
    int best = 0;
    int current = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        current = text[i] == c ? current + 1 : 0;
        // Strictly greater keeps the earliest of equally long stretches, and start is 1-based: in
        // "SSxSSS" for 'S' the run of 3 ends at index 5, giving 5 - 3 + 2 = 4.
        if (current > best) {
            best = current;
            *start = int(i) - current + 2;
        }
    }
    return best;
}

namespace {

Evaluation longestRunsOf(const EvaluationInput& input, const RunRule& rule)
{
    Evaluation evaluation;
    evaluation.columns = {FieldColumn::text(QStringLiteral("Saison")),
                          FieldColumn::text(QStringLiteral("Mannschaft")),
                          FieldColumn::number(QString::fromUtf16(rule.count)),
                          FieldColumn::number(QStringLiteral("Vom Spieltag")),
                          FieldColumn::number(QStringLiteral("Bis Spieltag"))};
    const QString piece = QString::fromUtf16(rule.piece);
    walkSeasons(
        input.folder, input.lastYear, &evaluation.messages, [&](const ArchiveSeason& archive) {
            const Season& season = archive.season;
            std::vector<QString> runs = runStrings(season, rule.marks);
            for (int club = 1; club <= season.teamCount(); ++club) {
                // Capitalised (the marks are ASCII), and a mark that also
                // continues the run read as the one searched for.
                QString& run = runs[size_t(club)];
                for (QChar& mark : run) {
                    char16_t c = mark.unicode();
                    if (c >= u'a' && c <= u'z')
                        c = char16_t(c - (u'a' - u'A'));
                    // alsoCounts is compared after capitalising, so only a capital or a digit can
                    // match it; wanted 'S' with alsoCounts 'U' turns "sUsN" into "SSSN", a run of
                    // 3 from matchday 1.
                    if (rule.alsoCounts && c == char16_t(rule.alsoCounts))
                        c = char16_t(rule.wanted);
                    mark = QChar(c);
                }
                int start = 0;
                const int length = longestRun(run, QLatin1Char(rule.wanted), &start);
                // Shorter runs give no line; a club without the wanted mark has length 0.
                if (length < rule.shortest)
                    continue;
                const QString& name = season.team(club).longName;
                // The key is the length with leading zeros, so two-digit keys order as the lengths
                // do; the last matchday of the run is start + length - 1.
                evaluation.addLine(
                    zeroPadded(length, 2),
                    QStringLiteral("  Saison ") + archive.label + QStringLiteral(":  ") +
                        paddedNumber(length, 2) + piece + name.toUpper() +
                        QStringLiteral("   vom ") + paddedNumber(start, 2) +
                        QStringLiteral(". - ") + paddedNumber(start + length - 1, 2) +
                        QStringLiteral(". Spieltag"),
                    {seasonField(archive.label), name.trimmed(), QString::number(length),
                     QString::number(start), QString::number(start + length - 1)});
            }
        });
    return evaluation;
}

} // namespace

Evaluate longestRuns(RunRule rule)
{
    // The lambda holds its own copy of the rule, but piece and count are copied as pointers, not
    // the text they point to.
    return [rule](const EvaluationInput& input, const CatalogueKind&) {
        return longestRunsOf(input, rule);
    };
}

} // namespace torvio::alltime
