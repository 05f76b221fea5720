#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPainter;
class QRectF;

namespace torvio {

class Season;
class TipRound;

// The Tippzettel: the games of a matchday with an empty box per player
// under the players' names, so that the round can be played on paper and
// typed in later.
struct TipSheet
{
    QString title;   // "Tippzettel – Tipprunde 2024.25"
    QString heading; // "12. Spieltag am 23.11.2024"
    std::vector<std::pair<QString, QString>> games; // home and away, in plan order
    QStringList players;
};

TipSheet tipSheet(const Season& season, const TipRound& round, int matchday);

// A4 portrait for up to six players; landscape beyond, where more boxes fit
// beside each game.
inline constexpr int kPortraitPlayers = 6;
QPageLayout::Orientation tipSheetOrientation(const TipSheet& sheet);

// Paints the sheet into the page's rectangle (device pixels of the painter).
void paintTipSheet(QPainter& painter, const QRectF& page, const TipSheet& sheet);

} // namespace torvio
