#pragma once

#include "season/Season.h"
#include "standings/GameWalk.h"

#include <QString>
#include <QVector>

namespace torvio {

struct CrossCell
{
    enum Kind { Diagonal, Result, Date, Unpaired };
    Kind kind = Unpaired;
    QString text;
};

// Cell (r, c) of the cross table, r and c from 1: the result of r at home
// against c, the date of the matchday of that game while it is not played,
// "Datum" when no matchday holds it, and on the diagonal the r-th character
// of "BUNDESLIGA*" + season label.
CrossCell crossCell(const Season& season, int row, int column);

// The header of the cross table: "BL-Saison " + season label.
QString crossTableCorner(const Season& season);

// " 7. Spieltag am  Samstag 03.10.2009 " for the game of home against away;
// empty for the diagonal or a pairing no matchday holds.
QString crossTableTooltip(const Season& season, int home, int away);

// German weekday names, Monday first ("Montag" … "Sonntag").
QString longWeekday(int dayOfWeek);

} // namespace torvio
