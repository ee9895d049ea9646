// SPDX-License-Identifier: GPL-3.0-or-later
#include "round_arithmetic.h"

namespace {

// Stateless steps for intervals, spread and levels; the caller keeps the values between ticks.
constexpr int TwistedIntervalBase = 290;
constexpr int LastFollowedLevel = 14;

} // namespace

int speedyInterval(int interval)
{
    return interval > 340 ? interval - 8 : interval - 2;
}

int twistedInterval(int draw)
{
    return draw + TwistedIntervalBase;
}

int narrowedTwistRange(int range)
{
    // From 360 the last steps are 16, then 8, which stays.
    return range > 10 ? range - 8 : range;
}

int levelCompletedAt(int score)
{
    // Level n ends at 1 + ... + n points: 6 gives 3, 5 gives 0.
    for (int n = 1; n <= LastFollowedLevel; ++n)
        if (score == n * (n + 1) / 2)
            return n;
    return 0;
}
