// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class ProgramRun;

// Plays the game the way a player does, by mouse on the real widgets, on the virtual clock.
class Player {
public:
    explicit Player(ProgramRun& run) : run_(run) { }

    // Clicks the mode's item ("Speedy", "Memory", "Twisted") on the main window.
    void chooseMode(const QString& mode);
    // Clicks "Uusi peli".
    void newGame();
    // The lit lamps by button index.
    static QList<int> litLamps();
    static void clickLamp(int index);
    // Lets time pass to the board's next tick; false when its timer is quiet.
    bool nextTick();
    // Speedy or Twisted: waits for each next lamp and presses it, n times.
    void pressLitLamps(int n);
    // Memory: watches the level's showing to its end, then repeats it. Returns the lamps.
    QList<int> playMemoryLevel();
    // Memory: watches the showing to its end without pressing.
    QList<int> watchShowing();

private:
    ProgramRun& run_;
};
