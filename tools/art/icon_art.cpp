// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_art.h"

#include "lamp_art.h"

#include <QBuffer>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgGenerator>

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

// The large icons' layout: lamps keep their board proportions, the two rows centred.
QRectF lampBox(int index, double size)
{
    const double w = size * 0.48, h = w * 72.0 / 99.0, gap = size * 0.06;
    const double top = (size - 2 * h - gap) / 2;
    return {size * (0.01 + 0.5 * (index % 2)), top + (index / 2) * (h + gap), w, h};
}

} // namespace

QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size >= FullDrawingSize) {
        for (int i = 0; i < 4; ++i)
            drawLamp(image, lampBox(i, size), LampColours[i].colour, true);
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

QByteArray scalableAppIcon()
{
    constexpr int Size = 256;
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(Size, Size));
    generator.setViewBox(QRect(0, 0, Size, Size));
    generator.setTitle(QStringLiteral("Sparvik"));
    generator.setDescription(QStringLiteral("Four lamp buttons: red, blue, green and yellow"));
    QPainter p(&generator);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i)
        drawVectorLamp(p, lampBox(i, Size), LampColours[i].colour);
    p.end();
    return svg.data();
}
