// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the game-over box's frame stands, given its size, the main window's frame, the
// board and the screen's available area (all in screen coordinates). While the box is open
// the player reads the final score and the Memory level, and the lit lamps tell that the
// game is over. The box goes below the window, centred on the board, where it is met at
// once; where the screen has no room there, right or left of the window level with the
// board, or above the window. Where it must cover something, it covers as little as it can
// of what stands above the board, then of the board, then of the rest of the window.
QPoint gameOverPlace(QSize frame, const QRect& window, const QRect& board, const QRect& screen);
