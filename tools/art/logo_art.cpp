// SPDX-License-Identifier: GPL-3.0-or-later
#include "logo_art.h"

#include "text_art.h"

#include <QLinearGradient>

// Paints the plaque, its bevel and the name in fixed 85 x 25 units and lets the painter's
// transform map them to the box, so gradients, bevel and shadow offset stretch together. The
// painter's state is saved and restored around this, so a caller keeps its own transform, pen and
// brush.
void drawLogo(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 85.0, box.height() / 25.0);

    QLinearGradient plaque(0, 0, 0, 25);
    plaque.setColorAt(0.0, QColor(54, 104, 240));
    plaque.setColorAt(0.5, QColor(18, 56, 200));
    plaque.setColorAt(1.0, QColor(6, 26, 128));
    p.fillRect(QRectF(0, 0, 85, 25), plaque);
    // A one-unit bevel: lit along the top and left, shaded along the bottom and right.
    p.fillRect(QRectF(0, 0, 85, 1), QColor(130, 170, 255));
    p.fillRect(QRectF(0, 0, 1, 25), QColor(100, 146, 255));
    p.fillRect(QRectF(0, 24, 85, 1), QColor(2, 12, 70));
    // Drawn last, so the right strip takes both right-hand corners.
    p.fillRect(QRectF(84, 0, 1, 25), QColor(2, 14, 80));

    const QPainterPath name = fittedText(QStringLiteral("Sparvik"), QRectF(5, 4, 75, 16.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 8, 60, 200));
    // The shadow goes down first; the letters then cover all but its lower right edge.
    p.drawPath(name.translated(1.0, 1.0));
    QLinearGradient letters(0, 4, 0, 21);
    letters.setColorAt(0.0, QColor(255, 255, 255));
    letters.setColorAt(1.0, QColor(196, 222, 255));
    p.setBrush(letters);
    p.drawPath(name);
    p.restore();
}

QImage logoBitmap(int scale)
{
    // The new image's pixels are uninitialised, but the plaque fills every one.
    QImage image(85 * scale, 25 * scale, QImage::Format_RGB32);
    QPainter p(&image);
    drawLogo(p, QRectF(0, 0, image.width(), image.height()));
    return image;
}
