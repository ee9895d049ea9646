#include "icon_art.h"

#include "lamp_art.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

// Smallest size at which the board's lamps still read as domes on rings.
constexpr int FullDrawingSize = 48;

// One lamp from above: a dark rim, the coloured dome lit from the upper left, a glint.
void drawSmallLamp(QPainter& p, const QRectF& cell, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawEllipse(cell);
    const QRectF dome = cell.adjusted(1, 1, -1, -1);
    QRadialGradient shade(dome.left() + dome.width() * 0.35, dome.top() + dome.height() * 0.35, dome.width() * 0.75);
    shade.setColorAt(0.0, colour.lighter(135));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1.0, colour.darker(190));
    p.setBrush(shade);
    p.drawEllipse(dome);
}

} // namespace

QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size >= FullDrawingSize) {
        // Lamps keep their board proportions; the block of two rows is centred.
        const double w = size * 0.48, h = w * 72.0 / 99.0, gap = size * 0.06;
        const double top = (size - 2 * h - gap) / 2;
        for (int i = 0; i < 4; ++i) {
            const QRectF box(size * (0.01 + 0.5 * (i % 2)), top + (i / 2) * (h + gap), w, h);
            drawLamp(image, box, LampColours[i].colour, true);
        }
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double cell = size / 2.0;
    for (int i = 0; i < 4; ++i) {
        const QRectF box((i % 2) * cell, (i / 2) * cell, cell, cell);
        drawSmallLamp(p, box.adjusted(0.5, 0.5, -0.5, -0.5), LampColours[i].colour);
    }
    return image;
}
