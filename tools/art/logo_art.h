// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

// The product name in light letters on a blue plaque, laid out on 85 x 25 and stretched to
// `box`; the main window, the about box and the splash picture share it.
void drawLogo(QPainter& painter, const QRectF& box);

// The logo bitmap, 85 x 25 times `scale`.
QImage logoBitmap(int scale);
