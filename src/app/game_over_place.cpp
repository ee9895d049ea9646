// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_over_place.h"

#include <algorithm>

namespace {

// The start of a span of `length` moved just enough to lie within [low, low + room); when it
// cannot, the span starts at `low`.
int fitted(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}

QRect onScreen(QRect box, const QRect& screen)
{
    box.moveTo(fitted(box.x(), box.width(), screen.x(), screen.width()),
               fitted(box.y(), box.height(), screen.y(), screen.height()));
    return box;
}

} // namespace

QPoint gameOverPlace(QSize frame, const QRect& window, const QRect& board, const QRect& screen)
{
    const QRect inSight(window.topLeft(), QPoint(window.right(), board.top() - 1));
    const int centred = board.center().x() - frame.width() / 2;
    const QRect overBoard(QPoint(centred, board.top()), frame);
    const QRect candidates[] = {
        overBoard,
        QRect(QPoint(centred, window.top() - frame.height()), frame),
        QRect(QPoint(window.right() + 1, board.top()), frame),
        QRect(QPoint(window.left() - frame.width(), board.top()), frame),
    };
    for (const QRect& candidate : candidates)
        if (const QRect placed = onScreen(candidate, screen); !placed.intersects(inSight))
            return placed.topLeft();
    return onScreen(overBoard, screen).topLeft();
}
