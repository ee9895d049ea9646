// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

// A bare X server (Xvfb, no window manager) on a display number it picks itself, so that
// test programs running side by side never share a screen.
class XServer {
public:
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;

    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts the server with a screen of this size and waits until it takes clients; on
    // failure `error` says why.
    bool start(QString* error, QSize screen = QSize(ScreenWidth, ScreenHeight));
    // The DISPLAY value of the running server, such as ":3".
    QString display() const { return display_; }

private:
    QProcess process_;
    // The server's messages go to a file: a pipe that nobody reads could stall it.
    QTemporaryFile log_;
    QString display_;
};
