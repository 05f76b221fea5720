#pragma once

#include <QDate>
#include <QDateTime>

namespace torvio {

// Today's date and time for the whole program: every "today" (the running
// season, the update's time stamp, the backups' names) asks here, never the
// system directly. The environment variable TORVIO_TODAY ("2026-12-13" or
// "2026-12-13T18:30:00") sets the date of a whole process, setNow() the
// date of this one; both serve tests and demonstrations.
namespace clock {

QDateTime now();
QDate today();

// Sets the time now() answers until it is reset with an invalid value.
void setNow(const QDateTime& fixed);

} // namespace clock

// The start year of the season being played on that day: from July on the
// season starting that year, before July the one that started the year
// before (on 13.12.2026 that is 2026/27, on 13.06.2026 2025/26).
int runningSeasonStartYear(const QDate& day);
inline int runningSeasonStartYear()
{
    return runningSeasonStartYear(clock::today());
}

} // namespace torvio
