// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class Clock;

// One repeating timer scheduled on a clock.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
    // Starts (or restarts) counting: the first tick comes intervalMs from now.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    // The clock it runs on; null once that clock is gone, and then it never ticks again.
    virtual const Clock* clock() const = 0;
};

// Where time comes from: the real clock in the game, a virtual one in tests, so that a
// test decides exactly when each tick arrives and never waits.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start.
    virtual qint64 now() const = 0;
    // A blocking pause: the thread waits and no event is handled meanwhile.
    virtual void sleep(int ms) = 0;
    // A timer that calls onTick from the event loop, as an event through the application.
    virtual std::unique_ptr<ClockTimer> createTimer(std::function<void()> onTick) = 0;

    // The clock that TTimer and Sleep use; the real clock unless a test installed another.
    static Clock& current();
    // Installs a clock (nullptr: back to the real one). A running timer moves to it at its
    // next start.
    static void setCurrent(Clock* clock);
};

// A blocking pause on the current clock: no event is handled until it ends.
void Sleep(int ms);
