// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>

class QSocketNotifier;

// The signals that ask the game to end (SIGTERM, SIGINT, SIGHUP: a kill, Ctrl+C, a closed
// terminal or an ending session) end it through its event loop instead of on the spot, so
// that whatever the game is doing when one comes, a save among it, is finished first. The
// handler only notes the signal; the loop calls `end` the next time it runs. One object at a
// time; the signals act as before once it is gone.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(std::function<void()> end = [] { QCoreApplication::exit(0); });
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    static void noteSignal(int signal);

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};
