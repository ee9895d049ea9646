#include "platform/core/timer.h"

#include "platform/core/clock.h"
#include "platform/core/handler_boundary.h"

TTimer::TTimer(QObject* owner)
    : QObject(owner), clockTimer_(Clock::current().createTimer([this] {
          if (OnTimer)
              runHandler([this] { OnTimer(this); });
      }))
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
    if (enabled_ && interval_ > 0)
        clockTimer_->start(interval_);
    else
        clockTimer_->stop();
}
