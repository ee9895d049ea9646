// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A headless Wayland compositor (Weston, drawing in memory) with a socket and a run-time
// folder of its own, so that test programs running side by side never share a screen.
class WaylandCompositor {
public:
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;

    WaylandCompositor() = default;
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // Starts the compositor and waits until it takes clients; on failure `error` says why.
    bool start(QString* error);
    // The WAYLAND_DISPLAY value of the running compositor: its socket's absolute path.
    QString socket() const;
    // The whole screen as the compositor draws it; a null image when it cannot be read.
    QImage grabScreen() const;
    // What the compositor printed, for the report of a failed test.
    QString log() const;

private:
    QTemporaryDir runtime_;
    QProcess process_;
};
