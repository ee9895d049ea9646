// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// The four lamp colours in the board's order, with the letter that names their bitmaps.
struct LampColour {
    char letter;
    QColor colour;
};
inline const LampColour LampColours[] = {
    {'R', QColor(255, 0, 0)},
    {'B', QColor(10, 10, 255)},
    {'G', QColor(60, 255, 45)},
    {'Y', QColor(246, 246, 0)},
};

// Draws one lamp, a domed push button on a dark grey base ring seen slightly from above,
// into `box` of `target` (device pixels), over whatever the target already holds there.
// The target is RGB32 or ARGB32_Premultiplied.
// The geometry is laid out on a 99 x 72 grid and stretched to the box, so lamps of every
// size share one shape; lit and dark differ only in the dome's shading.
void drawLamp(QImage& target, const QRectF& box, const QColor& colour, bool lit);

// The same lamp, lit, in vector form for a scalable picture: the ring as above, the dome
// shaded by gradients instead of per pixel. `painter` draws in the box's coordinates.
void drawVectorLamp(QPainter& painter, const QRectF& box, const QColor& colour);

// A lamp bitmap of the game: 100 x 80 times `scale`, the lamp in the top-left 99 x 72, the
// rest white.
QImage lampBitmap(const QColor& colour, bool lit, int scale);
