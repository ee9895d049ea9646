// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class ClockTimer;

// The desktop toolkit's timer: it ticks every Interval ms while Enabled. Interval 0 keeps
// an enabled timer quiet. Changing either property of a running timer restarts its count
// from that moment; writing the value it already has changes nothing.
class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject* owner = nullptr);
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void(QObject* Sender)> OnTimer;

private:
    void update();

    int interval_ = 1000;
    bool enabled_ = true;
    std::unique_ptr<ClockTimer> clockTimer_;
};
