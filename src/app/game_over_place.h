// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the game-over box's frame stands, given its size, the main window's frame, the
// board and the screen's available area (all in screen coordinates). The player reads the
// final score and the Memory level while the box is open, so the box keeps clear of
// everything of the window above the board: over the board, centred on it, its top on the
// board's top edge, where it is met at once; where the screen has no room for it there, above
// the window, else right or left of it. On a screen too small for any of these it stands
// over the board as far as the screen allows.
QPoint gameOverPlace(QSize frame, const QRect& window, const QRect& board, const QRect& screen);
