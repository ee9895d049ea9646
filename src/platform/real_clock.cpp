/*
 * Real time for the ClockTimer interface: milliseconds counted from the clock's construction, a
 * blocking sleep, and repeating timers that tick from Qt's event loop.
 */
#include "platform/real_clock.h"

#include <QTimer>
#include <chrono>
#include <thread>

namespace {

class RealClockTimer : public ClockTimer {
public:
    explicit RealClockTimer(std::function<void()> onTick)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        // The connection goes with timer_, so no tick comes after this object is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(onTick)] { tick(); });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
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
    // Blocks the calling thread, so timers living in it cannot tick meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::unique_ptr<ClockTimer> RealClock::createTimer(std::function<void()> onTick)
{
    return std::make_unique<RealClockTimer>(std::move(onTick));
}
