// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include <chrono>

// Polls the condition until it holds or the time is up. The game runs on real time here, so
// every wait is a deadline, never a fixed pause.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll = std::chrono::milliseconds(30))
{
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(poll.count()));
    }
}

// The game-over box and the hall of fame swallow the keys of their first 300 ms (typed
// before the player could have seen them), counted from their showing, which comes before
// they are mapped. A test that has seen such a window mapped waits this long before its keys.
constexpr std::chrono::milliseconds KeyGuard(300);
inline void waitOutKeyGuard()
{
    QThread::msleep(static_cast<unsigned long>(KeyGuard.count()));
}
