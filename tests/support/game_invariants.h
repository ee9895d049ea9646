// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The rules that hold between any two events of a program run, whatever the player does,
// read from the windows, the board's state and the table files in the current directory:
// the sequence and its counters stay in bounds; a running Speedy or Twisted game shows
// exactly the lamp it lit last; the score is the number of right presses; the commands are
// enabled exactly when no game runs; every table file is ten well-formed rows, best first.
class GameInvariants {
public:
    // The first rule broken, or an empty text. `modal` is the modal window open right now,
    // if any (the rules differ behind the game-over message and the hall of fame).
    static QString broken(const QWidget* modal = nullptr);

    // What the score display shows for a score: "00" to "09", then plain decimal.
    static QString scoreCaption(int score);
};
