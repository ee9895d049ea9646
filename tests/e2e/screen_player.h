// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window_on_screen.h"
#include "x_display.h"

#include <QList>
#include <QString>
#include <QStringList>

// Plays the game as a person at the keyboard does: watches the lamps on the screen, presses
// each one's key after seeing it lit, and answers the windows that a game's end brings.
class ScreenPlayer {
public:
    ScreenPlayer(const XDisplay& display, const MainWindowOnScreen& mainWindow);

    // The key that now presses a lamp; at start z, x, c and v press red, blue, green, yellow.
    void bind(int lamp, const QString& key) { keys_[lamp] = key; }
    bool press(int lamp) const;
    bool chooseMode(int item) const;
    bool newGame();
    // A menu command by keys: Alt and the menu's letter, then the item's letter once the
    // menu is open.
    bool menuCommand(const QString& menuLetter, const QString& itemLetter) const;

    // Speedy and Twisted: waits for the next lamp to light and presses it; its index, or -1
    // when none came or the game is over.
    int pressNextLamp();
    // Memory: the lamps of the coming showing, watched to its end.
    QList<int> watchShowing() const;
    bool pressAll(const QList<int>& lamps) const;

    // Waits for the window to take the keyboard and reads it, as a player does before
    // answering it, as long as its key guard lasts.
    bool see(const QString& caption) const;
    // Dismisses the game-over message with the key (xdotool's name).
    bool dismissGameOver(const QString& key = QStringLiteral("Return")) const;
    // Types the name into the hall of fame's entry, confirms with Enter and closes the
    // window with Escape.
    bool enterRecord(const QString& caption, const QString& name) const;

private:
    const XDisplay& display_;
    const MainWindowOnScreen& mainWindow_;
    QStringList keys_{QStringLiteral("z"), QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("v")};
    int lastLit_ = -1;
};
