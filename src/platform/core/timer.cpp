// SPDX-License-Identifier: GPL-3.0-or-later
#include "timer.h"

#include "clock.h"
#include "handler_boundary.h"

TTimer::TTimer(QObject* owner) : QObject(owner)
{
    update();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    update();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    update();
}

void TTimer::update()
{
    if (!enabled_ || interval_ <= 0) {
        if (clockTimer_)
            clockTimer_->stop();
        return;
    }
    // Each start runs on the clock current then, not on the one of the timer's making, so
    // a clock installed later takes over and a clock that is gone leaves nothing behind.
    Clock& clock = Clock::current();
    if (!clockTimer_ || clockTimer_->clock() != &clock) {
        clockTimer_ = clock.createTimer([this] {
            if (OnTimer)
                runHandler([this] { OnTimer(this); });
        });
    }
    clockTimer_->start(interval_);
}
