// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real window manager (openbox, with its stock configuration) on an X display, as on a
// player's desktop: frames, title bars, placement and focus are its own.
class WindowManager {
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Starts it and waits until it manages the display; on failure `error` says why.
    bool start(const QString& display, QString* error);

private:
    bool managing() const;

    QTemporaryDir home_; // for what it keeps between sessions
    QProcess process_;
};
