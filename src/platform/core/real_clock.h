// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock.h"

#include <QElapsedTimer>

// Time as it passes: kernel timers watched by the event loop, and a real blocking sleep.
class RealClock : public Clock {
public:
    RealClock();
    qint64 now() const override;
    void sleep(int ms) override;
    std::unique_ptr<ClockTimer> createTimer(std::function<void()> onTick) override;

private:
    QElapsedTimer elapsed_;
};
