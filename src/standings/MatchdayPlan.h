#pragma once

#include "season/Season.h"
#include "standings/Table.h"
#include "text/StyledText.h"

#include <QDate>
#include <QList>
#include <QString>

namespace torvio {

// One row of the kick-off list of the next matchday.
struct KickOff
{
    QDate date;       // invalid when the season has no date yet ("Datum")
    QString dateText; // "DD.MM.YY", or the season's text when it is no date
    QString time = QStringLiteral("15:30");
    QString home;
    QString away;

    QString sortKey() const; // date as yyyyMMdd, then the time
};

// The next matchday: the one after the last played, whatever is shown.
int nextMatchday(const Season& season);

// The games of the next matchday in slot order, all at 15:30; empty once
// every matchday has results.
QList<KickOff> kickOffList(const Season& season);

// Shifting the selected game; each returns false when nothing changed (a
// date that is no date, 15:00 earlier or 22:00 later).
bool shiftDay(KickOff& game, int days);
bool shiftTime(KickOff& game, int minutes);
void sortKickOffs(QList<KickOff>& games);

// "Sa 15.08.2009"; a text that is no date stays as it is.
QString weekdayDate(const QString& seasonDate);

// The printable plan: the table in fixed-width text, the games of the next
// matchday with boxes for result and tip, a preview of what follows. The
// favourite's name, as shown (cut to 20 characters), is bold and red throughout.
StyledText buildMatchdayPlan(const Season& season, const Table& table, const QList<KickOff>& games);

} // namespace torvio
