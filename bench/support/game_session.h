// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// The game as start-up makes it, inside the benchmark's process and on the real clock: the
// windows created in their order in a fresh data folder, the splash passed, the main window
// on screen and active.
class GameSession {
public:
    GameSession();
    ~GameSession();

private:
    QTemporaryDir dir_;
    QString previousDir_;
};
