// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own with the accessibility bus's launcher on it, as a desktop
// session starts them, so that the game and the test's listener meet on a bus that no other
// program on the machine shares.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Starts the session bus and the launcher for the X display; on failure `error` says why.
    bool start(const QString& display, QString* error);
    // The DBUS_SESSION_BUS_ADDRESS of the running session bus.
    QString sessionAddress() const { return address_; }
    // The runtime folder the buses keep their sockets in.
    QString runtimeFolder() const { return runtime_.path(); }

private:
    QTemporaryDir runtime_;
    QProcess session_;
    QProcess launcher_;
    QString address_;
};
