// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include "real_clock.h"

namespace {
Clock* installed = nullptr;
}

Clock& Clock::current()
{
    if (installed)
        return *installed;
    static RealClock real;
    return real;
}

void Clock::setCurrent(Clock* clock)
{
    // Only the pointer is kept, so the caller must keep the clock alive until another is
    // installed.
    installed = clock;
}

void Sleep(int ms)
{
    Clock::current().sleep(ms);
}
