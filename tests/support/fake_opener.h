// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The desktop's opener (xdg-open) as a test arranges it: first on PATH while the object
// lives, taking the browser's seam out of the way, it notes the address it was given and
// ends with the exit code given, or waits until the test ends it.
class FakeOpener {
public:
    // Instead of an exit code: an opener that keeps running, and one killed by a signal.
    static constexpr int Waits = -1;
    static constexpr int Killed = -2;

    explicit FakeOpener(int exitCode);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The address it was started with; empty until it started.
    QString address() const;
    // Waits, handling events, until it ran and ended and the game saw it end (its process
    // is gone, reaped).
    bool waitUntilSeenToEnd() const;
    // Ends an opener that waits.
    void stop() const;

private:
    qint64 processId() const;

    QTemporaryDir dir_;
    QByteArray previousPath_;
};
