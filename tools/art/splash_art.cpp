// SPDX-License-Identifier: GPL-3.0-or-later
#include "splash_art.h"

#include "lamp_art.h"
#include "logo_art.h"
#include "text_art.h"

#include <QPainter>
#include <QRadialGradient>

// Paints the ground, logo and text in unscaled units through a scaled painter, then adds the lamps
// directly to the image in pixel coordinates.
QImage splashBitmap(int scale)
{
    QImage image(268 * scale, 176 * scale, QImage::Format_RGB32);
    // Compose on the 266 x 175 that the window shows.
    const QRectF seen(0, 0, 266, 175);
    {
        // The inner scope ends this painter, so none is active on the image when drawLamp receives
        // it.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        QRadialGradient ground(seen.center().x(), 60, 190);
        ground.setColorAt(0.0, QColor(22, 30, 78));
        ground.setColorAt(0.6, QColor(8, 10, 34));
        ground.setColorAt(1.0, QColor(2, 2, 10));
        p.fillRect(QRectF(0, 0, 268, 176), ground);

        drawLogo(p, QRectF(48, 14, 170, 50));

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 240, 255));
        p.drawPath(fittedText(QStringLiteral("v2.2"), QRectF(48, 72, 170, 15)));
        p.setBrush(QColor(168, 178, 214));
        p.drawPath(fittedText(QStringLiteral("24.1.2001"), QRectF(48, 93, 170, 10)));
    }
    // The painter's scaling is gone, so coordinates are multiplied here. Unscaled, lamps start at
    // 8, 72, 136 and 200, and the last ends at 258, within the visible 266.
    for (int i = 0; i < 4; ++i)
        drawLamp(image, QRectF((8 + 64 * i) * scale, 122 * scale, 58 * scale, 42 * scale), LampColours[i].colour, true);
    return image;
}
