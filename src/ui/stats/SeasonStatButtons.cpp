/*
 * Holds the season statistics window's twelve buttons as one fixed table, built on the first call
 * and handed out as a span over it. Every caller therefore sees the same entries in the same
 * order, and that order is the order of the buttons on screen.
 */
#include "ui/stats/SeasonStatButtons.h"

#include <array>

namespace torvio {

std::span<const SeasonStatButton> seasonStatButtons()
{
    // Function-local static: built once, so the returned span stays valid for the program's
    // lifetime. Only the leaders entry has a tooltip, and the nonzero kinds are 1 to 4, 7 and 8.
    static const std::array<SeasonStatButton, 12> buttons = {{
        {QStringLiteral("no-defeat"), "cmdohneNied", QStringLiteral("Am längsten ohne Niederlage"),
         QString(), 1},
        {QStringLiteral("no-win"), "cmdOhneSieg", QStringLiteral("Am längsten ohne Sieg"),
         QString(), 2},
        {QStringLiteral("no-goal-against"), "cmdOhneGegentor",
         QStringLiteral("Am längsten ohne Gegentor"), QString(), 3},
        {QStringLiteral("no-goal"), "cmdOhneTorerfolg",
         QStringLiteral("Am längsten ohne Torerfolg"), QString(), 4},
        {QStringLiteral("goals-per-matchday"), "cmdToreSpt", QStringLiteral("Tore pro Spieltag"),
         QString(), 0},
        {QStringLiteral("result-frequency"), "cmdErgHaeufigkeit",
         QStringLiteral("Ergebnis-Statistik"), QString(), 0},
        {QStringLiteral("placements"), "cmdPlatzierungen",
         QStringLiteral("Mannschafts-Platzierungen"), QString(), 7},
        {QStringLiteral("leaders"), "cmdTabFuehrer", QStringLiteral("Tabellenführer"),
         QStringLiteral(" Alle Tabellenführer der Saison "), 8},
        {QStringLiteral("win-series"), "cmdSiegesserien", QStringLiteral("Sieges-Serien"),
         QString(), 0},
        {QStringLiteral("draw-series"), "cmdUESerien", QStringLiteral("Unentschieden-Serien"),
         QString(), 0},
        {QStringLiteral("defeat-series"), "cmdNiederlagenserien",
         QStringLiteral("Niederlagen-Serien"), QString(), 0},
        {QStringLiteral("highest-scoring"), "cmdTorrSpiele", QStringLiteral("Torreichste Spiele"),
         QString(), 0},
    }};
    // The span converts from the array and covers all twelve entries.
    return buttons;
}

} // namespace torvio
