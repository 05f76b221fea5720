#pragma once

#include <QString>

// The texts of the season statistics window, in one place: its title,
// captions, labels and list columns.
namespace torvio::SeasonStatsWindowTexts {

inline const QString windowTitle = QStringLiteral("  Saisonstatistiken");
inline const QString seasonLabel = QStringLiteral(" Saison");
inline const QString close = QStringLiteral("  &Beenden");
inline const QString placementsOf = QStringLiteral("Saisonplatzierungen von");
inline const QString chooseTeam = QStringLiteral(" Mannschaft wählen ");

// list columns; the last one is hidden and carries the sort key
inline const QString columnTeam = QStringLiteral("Mannschaft");
inline const QString columnGames = QStringLiteral("Spiele");
inline const QString columnWins = QStringLiteral("gw");
inline const QString columnDraws = QStringLiteral("ue");
inline const QString columnDefeats = QStringLiteral("vl");
inline const QString columnGoals = QStringLiteral("Tore");
inline const QString columnPoints = QStringLiteral("Pkt");
inline const QString columnSort = QStringLiteral("sort");

} // namespace torvio::SeasonStatsWindowTexts
