// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The game mode as the windows and the board hold it in Tag: the enumerators are the
// Tag values, and a Tag stays a plain int.
enum class GameMode { None = 0, Speedy = 1, Memory = 2, Twisted = 3 };

// What belongs to each mode.
struct GameModeInfo {
    GameMode mode;
    QString name; // the item of the mode choice
    QString tableFile; // the hall-of-fame table, in the current folder
    QString hallOfFameCaption; // the hall of fame's caption while it shows the mode's table
    int firstInterval; // ms from the start of a game to its first lamp
};

// The three modes, in the order of the mode choice.
const std::array<GameModeInfo, 3>& gameModes();

// The mode a Tag holds; None for 0 and for any value that is no mode.
GameMode gameModeOf(int tag);
constexpr int tagOf(GameMode mode)
{
    return static_cast<int>(mode);
}

// The mode's entry of gameModes(); the mode must not be None.
const GameModeInfo& gameModeInfo(GameMode mode);
