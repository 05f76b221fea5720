/*
 * Answers the program's current date and time from three sources in turn: a time fixed by setNow,
 * then a TORVIO_TODAY value parsed once, then the system clock.
 */
#include "season/Clock.h"

#include <QtGlobal>

namespace torvio {

namespace {

QDateTime& fixedNow()
{
    static QDateTime fixed;
    return fixed;
}

QDateTime fromEnvironment()
{
    const QString value = qEnvironmentVariable("TORVIO_TODAY").trimmed();
    if (value.isEmpty())
        return {};
    QDateTime parsed = QDateTime::fromString(value, Qt::ISODate);
    if (!parsed.isValid()) {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (date.isValid())
            parsed = QDateTime(date, QDateTime::currentDateTime().time());
    }
    return parsed;
}

} // namespace

namespace clock {

QDateTime now()
{
    if (fixedNow().isValid())
        return fixedNow();
    // Read once, on the first call without a fixed time, so later changes to the variable have no
    // effect.
    static const QDateTime environment = fromEnvironment();
    return environment.isValid() ? environment : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime& fixed)
{
    fixedNow() = fixed;
}

} // namespace clock

int runningSeasonStartYear(const QDate& day)
{
    return day.month() >= 7 ? day.year() : day.year() - 1;
}

} // namespace torvio
