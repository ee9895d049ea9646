// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

class XDisplay;

// Openbox, Debian's default configuration, managing a display while the object lives.
class WindowManager {
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Starts it and waits until it manages the display.
    bool start(const XDisplay& display);

private:
    QProcess process_;
};
