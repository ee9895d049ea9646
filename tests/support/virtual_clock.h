// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock.h"

#include <vector>

// A clock for tests: time stands still until advance() moves it, and the ticks that fall
// due on the way are delivered in time order, each as an event through the application
// (so an error in a tick reaches the error box, as in the real event loop). sleep() moves
// time without handling any tick; overdue timers fire once afterwards, like Qt's.
class VirtualClock : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;

    qint64 now() const override { return now_; }
    void sleep(int ms) override;
    std::unique_ptr<ClockTimer> createTimer(std::function<void()> onTick) override;

    // Lets ms pass, firing every tick due until then. Re-entrant: a tick or a modal window
    // opened by one may advance the clock further.
    void advance(qint64 ms);
    // Time until the next due tick, or -1 when no timer runs.
    qint64 untilNextTick() const;

private:
    friend class VirtualClockTimer;
    struct Entry {
        class VirtualClockTimer* timer;
        bool armed = false;
        int interval = 0;
        qint64 due = 0;
        quint64 order = 0; // arming order breaks ties between timers due together
    };
    Entry* find(const VirtualClockTimer* timer);
    Entry* nextDue(qint64 limit);

    qint64 now_ = 0;
    quint64 armings_ = 0;
    std::vector<Entry> entries_;
};
