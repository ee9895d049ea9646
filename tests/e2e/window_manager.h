// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real window manager (openbox or xfwm4, with its stock configuration) on an X display, as
// on a player's desktop: frames, title bars, placement and focus are its own.
class WindowManager {
public:
    enum class Kind { Openbox, Xfwm4 };

    explicit WindowManager(Kind kind = Kind::Openbox) : kind_(kind) { }
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Starts it and waits until it manages the display; on failure `error` says why.
    bool start(const QString& display, QString* error);

private:
    bool managing() const;
    // xfwm4 reads its settings through a session bus: one of its own, ending with it.
    bool startSessionBus(QProcessEnvironment& environment, QString* error);

    Kind kind_;
    QTemporaryDir home_; // for what it keeps between sessions
    QProcess bus_;
    QProcess process_;
};
