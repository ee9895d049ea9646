// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

// `text` in DejaVu Sans Bold as an outline, scaled (keeping its proportions) to the largest
// size that fits `box` and centred in it. Outlines keep letters identical at every scale,
// free of the font's pixel hinting.
QPainterPath fittedText(const QString& text, const QRectF& box);
