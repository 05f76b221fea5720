#pragma once

#include "season/Clock.h"

// Sets the program's clock for the life of a test, then gives it back.
struct FixedClock
{
    explicit FixedClock(const QDate& day) { torvio::clock::setNow(QDateTime(day, QTime(18, 0))); }
    ~FixedClock() { torvio::clock::setNow({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
