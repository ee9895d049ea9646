// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/virtual_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace {

// Implements a clock whose time moves only through sleep() and advance(). The clock keeps one
// entry per timer with its due time; timers arm and disarm their own entry, and advance() picks
// the earliest due one, moves time to it and sends its tick as an event. Timer and clock point at
// each other, so whichever dies first detaches itself from the other.
const QEvent::Type TickEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

class TickEvent : public QEvent {
public:
    explicit TickEvent(const std::function<void()>& tick) : QEvent(TickEventType), tick(tick) { }
    // Held by reference, which works because sendEvent delivers before it returns.
    const std::function<void()>& tick;
};

// Runs each tick inside an event delivered through QCoreApplication::notify.
class TickDispatcher : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != TickEventType)
            return QObject::event(e);
        static_cast<TickEvent*>(e)->tick();
        return true;
    }
};

} // namespace

class VirtualClockTimer : public ClockTimer {
public:
    VirtualClockTimer(VirtualClock& clock, std::function<void()> onTick)
        : onTick_(std::move(onTick)), clock_(&clock) { }
    ~VirtualClockTimer() override
    {
        if (!clock_)
            return;
        auto& entries = clock_->entries_;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [this](const auto& e) { return e.timer == this; }),
                      entries.end());
    }
    void start(int intervalMs) override
    {
        if (!clock_)
            return;
        auto* e = clock_->find(this);
        e->armed = true;
        // Starting a running timer begins its interval anew and gives it a new place among ties.
        e->interval = intervalMs;
        e->due = clock_->now_ + intervalMs;
        e->order = ++clock_->armings_;
    }
    void stop() override
    {
        if (clock_)
            clock_->find(this)->armed = false;
    }
    const Clock* clock() const override { return clock_; }

    std::function<void()> onTick_;
    VirtualClock* clock_; // null once the clock is gone
};

VirtualClock::VirtualClock() = default;

VirtualClock::~VirtualClock()
{
    // Timers that outlive the clock stay silent until their owners start them again.
    for (const Entry& e : entries_)
        e.timer->clock_ = nullptr;
    // Another clock may have been installed since; only this one is unhooked.
    if (&Clock::current() == this)
        Clock::setCurrent(nullptr);
}

std::unique_ptr<ClockTimer> VirtualClock::createTimer(std::function<void()> onTick)
{
    auto timer = std::make_unique<VirtualClockTimer>(*this, std::move(onTick));
    entries_.push_back({timer.get()});
    return timer;
}

VirtualClock::Entry* VirtualClock::find(const VirtualClockTimer* timer)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [timer](const auto& e) { return e.timer == timer; });
    return it == entries_.end() ? nullptr : &*it;
}

VirtualClock::Entry* VirtualClock::nextDue(qint64 limit)
{
    Entry* best = nullptr;
    for (auto& e : entries_) {
        if (!e.armed || e.interval <= 0 || e.due > limit)
            continue;
        // Of timers due together, the one started first wins; re-arming in advance() leaves order
        // alone.
        if (!best || e.due < best->due || (e.due == best->due && e.order < best->order))
            best = &e;
    }
    return best;
}

void VirtualClock::sleep(int ms)
{
    now_ += ms;
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = now_ + ms;
    while (Entry* e = nextDue(target)) {
        // After a sleep the due time may lie in the past, and time must not run back.
        now_ = std::max(now_, e->due);
        // Re-arm before the tick, as Qt does, so a tick that changes its timer wins.
        e->due += e->interval;
        // Skips missed ticks: with interval 100, due 100 and time 350, the next due is 450, not
        // 200.
        if (e->due <= now_)
            e->due = now_ + e->interval;
        // The tick may add or remove timers and so move the entries; e is not used after it, and
        // the loop searches again.
        VirtualClockTimer* timer = e->timer;
        TickDispatcher dispatcher;
        TickEvent event(timer->onTick_);
        QCoreApplication::sendEvent(&dispatcher, &event);
    }
    // A nested advance() may already have passed target.
    now_ = std::max(now_, target);
}

qint64 VirtualClock::untilNextTick() const
{
    qint64 best = -1;
    // An overdue timer counts as 0, which keeps -1 free to mean that none runs.
    for (const auto& e : entries_)
        if (e.armed && e.interval > 0 && (best < 0 || e.due - now_ < best))
            best = std::max<qint64>(0, e.due - now_);
    return best;
}
