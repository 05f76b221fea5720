/*
 * Builds the league-membership evaluation. One pass over the season range loads each archive
 * season and checks every register club by short name. For each club it grows three parallel
 * records: a '#'/'-' string, a season count and the cell fields. The lines and a title ruler are
 * arranged by the catalogue kind, and only then does membershipGrid read the arranged list back.
 * So the grid rows follow the list's order and take their membership from each line's text.
 */
#include "stats/alltime/Membership.h"

#include "stats/alltime/Archive.h"
#include "text/FixedWidth.h"
#include "text/NameColumn.h"

namespace torvio::alltime {

namespace {

// The membership text of a club line starts after its name field.
constexpr int kNameField = 22;

} // namespace

Evaluation leagueMembership(const EvaluationInput& input, const CatalogueKind& kind)
{
    Evaluation evaluation;
    const qsizetype clubs = input.teams.size();
    // Indexed like input.teams. Each string gets exactly one character per year of the range, a
    // season that failed to load counting as not played, so the n-th character always stands for
    // the n-th year from kFirstSeasonYear.
    std::vector<QString> membership(static_cast<size_t>(clubs));
    std::vector<int> counts(static_cast<size_t>(clubs), 0);
    // The files have a column for every season that reads, the window's dot
    // where the club played, and the club's name whole.
    std::vector<QStringList> fields(static_cast<size_t>(clubs));
    evaluation.columns = {FieldColumn::text(QStringLiteral("Mannschaft"))};
    // Counts every year of the range, missing seasons included; the grid makes a column for each.
    int seasons = 0;
    for (int year = kFirstSeasonYear; year <= input.lastYear; ++year) {
        ++seasons;
        const ReadResult<ArchiveSeason> archive = loadArchiveSeason(input.folder, year);
        if (!archive)
            evaluation.messages.append(seasonMissingMessage(year));
        else
            evaluation.columns.push_back(FieldColumn::text(seasonField(archive->label)));
        for (qsizetype i = 0; i < clubs; ++i) {
            // A lookup result above 0 counts as played, as the season's club indices start at 1.
            const bool played =
                archive && archive->season.teamIndexByShortName(input.teams[i].shortName) > 0;
            membership[size_t(i)] += QLatin1Char(played ? '#' : '-');
            counts[size_t(i)] += played ? 1 : 0;
            // Cell fields and season columns are added only for loaded seasons, which keeps each
            // club's field list (name, seasons, count) as long as the column list.
            if (archive)
                fields[size_t(i)] << (played ? QStringLiteral("\u25CF") : QStringLiteral("-"));
        }
    }
    evaluation.columns.push_back(FieldColumn::number(QStringLiteral("Saisons")));
    for (qsizetype i = 0; i < clubs; ++i)
        evaluation.addLine(paddedNumber(counts[size_t(i)], 3),
                           padThenCut(nameInColumn(input.teams[i].longName, kNameField), 20, kNameField) +
                               membership[size_t(i)],
                           QStringList{input.teams[i].longName.trimmed()} + fields[size_t(i)] +
                               QStringList{QString::number(counts[size_t(i)])});
    evaluation.lines.push_back(
        {QStringLiteral("000"), QStringLiteral("Bundesliga-Saison  196|3____7|0___.___8|0___.___9|"
                                               "0___.___0|0___.___1|0___.___2|0")});
    // The grid follows the list in its shown order.
    arrangeLines(evaluation, kind);
    evaluation.grid = membershipGrid(evaluation.lines, seasons);
    return evaluation;
}

EvaluationGrid membershipGrid(const std::vector<EvaluationLine>& lines, int seasons)
{
    EvaluationGrid grid;
    QStringList header{QStringLiteral("Team    /     Saison")};
    for (int c = 1; c <= seasons; ++c)
        header << zeroPadded((1962 + c) % 100, 2);
    header << QStringLiteral("Ligazugehörigkeit");
    grid.cells.push_back(header);
    grid.tooltips.push_back(QStringList());
    QStringList tips{QString()};
    for (int c = 1; c <= seasons; ++c)
        tips << QStringLiteral("  Saison ") + QLatin1Char(' ') + QString::number(1962 + c) +
                    QLatin1Char('/') + zeroPadded((kFirstSeasonYear + c) % 100, 2) + QLatin1Char(' ');
    tips << QString();
    // Starts at 1 to skip the title line, which arranging puts first.
    for (size_t k = 1; k < lines.size(); ++k) {
        const EvaluationLine& line = lines[k];
        QStringList row(seasons + 2);
        row[0] = (line.fields.isEmpty() ? line.text.left(kNameField).trimmed() : line.fields.first()) +
                 QLatin1Char(' ');
        // The character before the first season belongs to the name field.
        const QStringView part = QStringView(line.text).mid(kNameField - 1);
        // part[0] is the name field's last character, so i = 1 reads text[22] for the first season
        // and, for example, the 5th season comes from text[26]. Any other character leaves the
        // cell empty.
        for (qsizetype i = 1; i < part.size() && i <= seasons; ++i) {
            if (part[i] == QLatin1Char('#'))
                row[i] = QStringLiteral("l");
            else if (part[i] == QLatin1Char('-'))
                row[i] = QStringLiteral("-");
        }
        row[seasons + 1] = QStringLiteral("  ") + line.key + QStringLiteral(" Saison/s");
        grid.cells.push_back(row);
        grid.tooltips.push_back(tips);
    }
    return grid;
}

} // namespace torvio::alltime
