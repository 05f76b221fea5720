#pragma once

#include <QString>

// The messages that the season statistics give when they cannot be shown.
namespace torvio::SeasonStatTexts {

inline const QString noResults = QStringLiteral("Keine Ergebnisdaten vorhanden ! ");
inline const QString noTeamChosen = QStringLiteral("Keine Mannschaft gewählt !");

} // namespace torvio::SeasonStatTexts
