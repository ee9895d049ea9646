// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of a game's rounds, free of the board's state and of any window.

// Twisted: the spread of an interval's random part at the start of every game.
constexpr int TwistRangeStart = 360;

// Speedy: the wait before the next tick after a tick that waited `interval` ms. Down by 8 ms
// a tick to 340, then by 2, to 0 at the 201st tick from 600: an interval of 0 keeps the
// timer quiet, so no lamp follows the 201st.
int speedyInterval(int interval);

// Twisted: the wait before the next tick for a draw below the spread, and the spread of the
// tick after, which narrows by 8 ms a tick and stays at 8.
int twistedInterval(int draw);
int narrowedTwistRange(int range);

// Memory: the level (1 to 14) whose last press takes the score to `score`, one point a
// press and n presses in level n; 0 for any other score. The Memory labels follow the
// levels up to the start of level 15 only: beyond it the level stays 15 and the count of
// presses goes on falling below 0, as players of long games know it.
int levelCompletedAt(int score);
