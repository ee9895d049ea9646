// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_over_place.h"

#include <algorithm>
#include <tuple>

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

qint64 covered(const QRect& box, const QRect& area)
{
    const QRect overlap = box & area;
    return overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
}

} // namespace

QPoint gameOverPlace(QSize frame, const QRect& window, const QRect& board, const QRect& screen)
{
    const QRect inSight(window.topLeft(), QPoint(window.right(), board.top() - 1));
    const int centred = board.center().x() - frame.width() / 2;
    const QRect candidates[] = {
        QRect(QPoint(centred, window.bottom() + 1), frame),
        QRect(QPoint(window.right() + 1, board.top()), frame),
        QRect(QPoint(window.left() - frame.width(), board.top()), frame),
        QRect(QPoint(centred, window.top() - frame.height()), frame),
    };
    // The first of the places that covers least, as the screen moves each: of what the player
    // reads, then of the lamps, then of the rest of the window.
    QRect best;
    std::tuple<qint64, qint64, qint64> least;
    for (const QRect& candidate : candidates) {
        const QRect placed = onScreen(candidate, screen);
        const std::tuple cost{covered(placed, inSight), covered(placed, board), covered(placed, window)};
        if (best.isNull() || cost < least) {
            best = placed;
            least = cost;
        }
    }
    return best.topLeft();
}
