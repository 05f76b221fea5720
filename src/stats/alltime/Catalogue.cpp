/*
 * Defines the fixed list of the 49 all-time statistics in display order and finds one by its
 * catalogue position. Each row bundles what the window and the command-line tool need to list,
 * prepare and run a kind: entry text, sort direction, list font, red title line, the teams to
 * choose first and favourite marking. Several rows name the same function and differ only in
 * position, text and sort. That function can tell them apart only through the kind it is handed,
 * so changing a row's position or text can change what a shared evaluation produces.
 */
#include "stats/alltime/Catalogue.h"

#include "stats/alltime/GameRecords.h"
#include "stats/alltime/Membership.h"
#include "stats/alltime/PairingHistory.h"
#include "stats/alltime/Records.h"
#include "stats/alltime/ResultFrequencies.h"
#include "stats/alltime/Runs.h"
#include "stats/alltime/Tables.h"

namespace torvio::alltime {

// Position, entry text, sort, list font, red first line, team choice,
// favourite marking, evaluation. Kind 16 sorts ascending by a key that
// orders the worst goal difference first (see its evaluation).
const std::vector<CatalogueKind>& catalogue()
{
    // Built once on the first call and never changed, so references and pointers into it stay
    // valid for the whole run. Each row's position must equal its index plus one, because kindAt
    // indexes rather than searches. Kinds for the most, longest, highest or best sort Descending,
    // and those for the fewest, lowest-scoring or worst sort Ascending; 21, 22, 23, 38, 39 and 49
    // stay AsProduced. Only 21 needs two teams, and 38, 39 and 41 to 44 need one. Only 21 and 38
    // are never favourite-marked, and 23, 36, 37, 39 and 48 mark their first line red.
    static const std::vector<CatalogueKind> kinds = {
        {1, QStringLiteral("Längste Siegesserien      "), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, longestRuns},
        {2, QStringLiteral("Längste Unentschiedenserien"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, longestRuns},
        {3, QStringLiteral("Längste Niederlagenserien"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, longestRuns},
        {4, QStringLiteral("Am längsten ohne Gegentor"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, longestRuns},
        {5, QStringLiteral("Am längsten ohne Torerfolg"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, longestRuns},
        {6, QStringLiteral("Am längsten unbesiegt"), SortOrder::Descending, ListFont::Proportional,
         false, TeamChoice::None, true, longestRuns},
        {7, QStringLiteral("Am längsten ohne Sieg"), SortOrder::Descending, ListFont::Proportional,
         false, TeamChoice::None, true, longestRuns},
        {8, QStringLiteral("Torreichste Begegnungen"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, singleGameRecords},
        {9, QStringLiteral("Höchste Heimsiege"), SortOrder::Descending, ListFont::FixedPitch, false,
         TeamChoice::None, true, singleGameRecords},
        {10, QStringLiteral("Höchste Heimniederlagen"), SortOrder::Descending, ListFont::FixedPitch,
         false, TeamChoice::None, true, singleGameRecords},
        {11, QStringLiteral("Die meisten erzielten Saison-Tore"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {12, QStringLiteral("Die wenigsten Saison-Gegentore"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {13, QStringLiteral("Die wenigsten erzielten Saison-Tore"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {14, QStringLiteral("Die meisten Saison-Gegentore"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {15, QStringLiteral("Beste Saison-Tordifferenz"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {16, QStringLiteral("Schlechteste Saison-Tordifferenz"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {17, QStringLiteral("Beste Saison-Heimbilanzen"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {18, QStringLiteral("Schlechteste Saison-Heimbilanzen"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {19, QStringLiteral("Beste Saison-Auswärtsbilanzen"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {20, QStringLiteral("Schlechteste Saison-Auswärtsbilanzen"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {21, QStringLiteral("Alle Ergebnisse einer Paarung"), SortOrder::AsProduced,
         ListFont::Proportional, false, TeamChoice::TwoTeams, false, pairingHistory},
        {22, QStringLiteral("Häufigkeit der Ergebnisse"), SortOrder::AsProduced,
         ListFont::FixedPitch, false, TeamChoice::None, true, resultMatrix},
        {23, QStringLiteral("Alle Meister mit Toren und Punkten"), SortOrder::AsProduced,
         ListFont::FixedPitch, true, TeamChoice::None, true, allChampions},
        {24, QStringLiteral("Die meisten Saison-Siege pro Team"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {25, QStringLiteral("Die wenigsten Saison-Siege pro Team"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {26, QStringLiteral("Die meisten Saison-Niederlagen pro Team"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {27, QStringLiteral("Die wenigsten Saison-Niederlagen pro Team"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {28, QStringLiteral("Die meisten Saison-Unentschieden pro Team"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {29, QStringLiteral("Die wenigsten Saison-Unentschieden pro Team"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {30, QStringLiteral("Die meisten Punkte pro Saison"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {31, QStringLiteral("Die wenigsten Punkte pro Saison"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonRecordClubs},
        {32, QStringLiteral("Die meisten Gesamt-Tore pro Saison"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonGoalTotals},
        {33, QStringLiteral("Die wenigsten Gesamt-Tore pro Saison"), SortOrder::Ascending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonGoalTotals},
        {34, QStringLiteral("Bester Tor-Durchschnitt pro Saison"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::None, true, seasonGoalTotals},
        {35, QStringLiteral("Abstände Meister - Tabellenletzter"), SortOrder::Descending,
         ListFont::FixedPitch, false, TeamChoice::None, true, championToLastGaps},
        {36, QStringLiteral("Die besten Absteiger"), SortOrder::Descending, ListFont::FixedPitch,
         true, TeamChoice::None, true, bestRelegated},
        {37, QStringLiteral("Ewige Tabelle"), SortOrder::Descending, ListFont::FixedPitch, true,
         TeamChoice::None, true, eternalTable},
        {38, QStringLiteral("Platzierungen einer Mannschaft"), SortOrder::AsProduced,
         ListFont::FixedPitch, false, TeamChoice::OneTeam, false, teamPlacements},
        {39, QStringLiteral("Bilanz einer Mannschaft nach Gegnern"), SortOrder::AsProduced,
         ListFont::FixedPitch, true, TeamChoice::OneTeam, true, teamRecordByOpponent},
        {40, QStringLiteral("Die höchsten Unentschieden"), SortOrder::Descending,
         ListFont::FixedPitch, false, TeamChoice::None, true, singleGameRecords},
        {41, QStringLiteral("Höchste Heim-Siege einer Mannschaft"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::OneTeam, true, teamGameRecords},
        {42, QStringLiteral("Höchste Auswärts-Siege einer Mannschaft"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::OneTeam, true, teamGameRecords},
        {43, QStringLiteral("Höchste Heim-Niederlagen einer Mannschaft"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::OneTeam, true, teamGameRecords},
        {44, QStringLiteral("Höchste Auswärts-Niederlagen einer Mannschaft"), SortOrder::Descending,
         ListFont::Proportional, false, TeamChoice::OneTeam, true, teamGameRecords},
        {45, QStringLiteral("Ergebnisse sortiert nach Häufigkeit"), SortOrder::Descending,
         ListFont::FixedPitch, false, TeamChoice::None, true, resultFrequencies},
        {46, QStringLiteral("Torreichste Spieltage"), SortOrder::Descending, ListFont::FixedPitch,
         false, TeamChoice::None, true, matchdayGoals},
        {47, QStringLiteral("Torärmste Spieltage"), SortOrder::Ascending, ListFont::FixedPitch,
         false, TeamChoice::None, true, matchdayGoals},
        {48, QStringLiteral("Ligazugehörigkeit"), SortOrder::Descending, ListFont::FixedPitch, true,
         TeamChoice::None, true, leagueMembership},
        {49, QStringLiteral("Herbstmeister - Deutscher Meister"), SortOrder::AsProduced,
         ListFont::FixedPitch, false, TeamChoice::None, true, autumnChampions},
    };
    // Every call returns this same vector, so the window's list and the command-line lookup see
    // identical rows in identical order.
    return kinds;
}

// Maps a 1-based catalogue position to its row: kindAt(1) is "Längste Siegesserien" and kindAt(49)
// is "Herbstmeister - Deutscher Meister". The same position also fixes the kind code, 5550 +
// position, so row 1 heads its list as 5551.
const CatalogueKind* kindAt(int position)
{
    const auto& kinds = catalogue();
    // Position 0, a negative number or anything past the vector's size (49 here) gives nullptr, so
    // every caller must check the result before using it; the int cast keeps the comparison
    // signed.
    if (position < 1 || position > int(kinds.size()))
        return nullptr;
    // Indexes directly instead of matching the position field, so a row placed out of order would
    // come back under the wrong number and with the wrong kind code.
    return &kinds[position - 1];
}

} // namespace torvio::alltime
