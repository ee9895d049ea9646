// SPDX-License-Identifier: GPL-3.0-or-later
#include "real_clock.h"

#include "exception.h"

#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <sys/timerfd.h>
#include <thread>
#include <unistd.h>

namespace {

// A kernel timer watched by the event loop. Qt's own timers wake the loop through a poll
// timeout rounded up to the millisecond, which the kernel may stretch by another 0.1 %:
// together about a millisecond late at the board's intervals. A timerfd expires on its
// own deadline, to the kernel's timer slack, and wakes the same poll.
class RealClockTimer : public ClockTimer {
public:
    RealClockTimer(const Clock& clock, std::function<void()> onTick) : onTick_(std::move(onTick)), clock_(clock) { }
    ~RealClockTimer() override
    {
        notifier_.reset();
        if (fd_ >= 0)
            close(fd_);
    }

    void start(int intervalMs) override
    {
        open();
        const timespec interval{intervalMs / 1000, (intervalMs % 1000) * 1'000'000L};
        const itimerspec schedule{interval, interval};
        timerfd_settime(fd_, 0, &schedule, nullptr);
    }

    void stop() override
    {
        if (fd_ < 0)
            return;
        const itimerspec disarmed{};
        timerfd_settime(fd_, 0, &disarmed, nullptr);
    }

    const Clock* clock() const override { return &clock_; }

private:
    // Made at the first start, so that a system out of timers fails the operation that
    // enabled the timer.
    void open()
    {
        if (fd_ >= 0)
            return;
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0)
            throw EOutOfResources(QStringLiteral("Not enough timers available"));
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { expired(); });
    }

    // Expirations missed while the loop was busy make one tick, as with any toolkit timer.
    // Nothing to read means the timer was stopped or restarted after it woke the loop.
    void expired()
    {
        std::uint64_t count = 0;
        if (read(fd_, &count, sizeof count) == sizeof count && count > 0)
            onTick_();
    }

    std::function<void()> onTick_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    const Clock& clock_;
};

} // namespace

RealClock::RealClock()
{
    elapsed_.start();
}

qint64 RealClock::now() const
{
    return elapsed_.elapsed();
}

void RealClock::sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::unique_ptr<ClockTimer> RealClock::createTimer(std::function<void()> onTick)
{
    return std::make_unique<RealClockTimer>(*this, std::move(onTick));
}
