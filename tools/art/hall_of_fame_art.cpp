// SPDX-License-Identifier: GPL-3.0-or-later
#include "hall_of_fame_art.h"

#include "text_art.h"

#include <QHash>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace {

// Renders the title as two coverage masks, one of the thickened letters and one of the same
// outline shifted and blurred, then lays both over white pixel by pixel. The masks are rounded to
// a few levels first, so that the blended colours can be gathered into a palette as they turn up.
// Pixels hold palette indices from the start, and the table is attached once the loop is done.
const QColor Letter(41, 0, 255);
const QColor Shadow(24, 24, 40);
// Coverage steps per mask: the letter and shadow steps together stay within 256 colours.
constexpr int Steps = 15;

// Antialiased coverage of `path` on a `size` canvas, `blur` passes of a 3 x 3 box filter
// softening it.
QImage coverage(const QPainterPath& path, QSize size, int blur)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The inner scope ends the painter before the mask's pixels are read or the image is
        // returned.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(path);
    }
    for (int pass = 0; pass < blur; ++pass) {
        // Each pass reads the old mask and writes a copy, so pixels already softened do not feed
        // into their neighbours.
        QImage soft = mask;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                int sum = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (mask.rect().contains(x + dx, y + dy)) {
                            sum += mask.constScanLine(y + dy)[x + dx];
                            ++n;
                        }
                // n is 9 inside, 6 along an edge and 4 in a corner, so the border does not fade
                // for want of neighbours.
                soft.scanLine(y)[x] = uchar(sum / n);
            }
        }
        mask = soft;
    }
    return mask;
}

// Rounds coverage to one of 16 levels, 0 to 15: 128 gives 7.53, so 8. Two masks make at most 16 x
// 16 = 256 pairs, which is what fits the palette.
int step(uchar value)
{
    return int(std::lround(value * Steps / 255.0));
}

QRgb blend(const QColor& under, const QColor& over, double f)
{
    auto mix = [&](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return qRgb(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

} // namespace

QImage hallOfFameBitmap(int scale)
{
    const QSize size(226 * scale, 34 * scale);
    QPainterPath letters =
        fittedText(QStringLiteral("Hall of Fame"), QRectF(3 * scale, 3 * scale, 216 * scale, 24 * scale));
    // Heavier strokes than the bold face: grow the outline by its own stroke.
    QPainterPathStroker stroker;
    // The stroke is centred on the outline, so the letters grow by 0.7 times the scale on each
    // side.
    stroker.setWidth(1.4 * scale);
    stroker.setJoinStyle(Qt::RoundJoin);
    letters = letters.united(stroker.createStroke(letters));

    const QImage letterMask = coverage(letters, size, 0);
    const QImage shadowMask = coverage(letters.translated(2.5 * scale, 2.5 * scale), size, scale);

    QImage image(size, QImage::Format_Indexed8);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const double shadow = step(shadowMask.constScanLine(y)[x]) / double(Steps);
            const double letter = step(letterMask.constScanLine(y)[x]) / double(Steps);
            // Full shadow stops at 85 percent, giving 59, 59, 72; zero coverage leaves pure white.
            const QRgb ground = blend(Qt::white, Shadow, shadow * 0.85);
            const QRgb colour = blend(QColor(ground), Letter, letter);
            auto found = index.constFind(colour);
            if (found == index.constEnd()) {
                found = index.insert(colour, int(table.size()));
                table.append(colour);
            }
            line[x] = uchar(*found);
        }
    }
    if (table.size() > 256)
        throw std::runtime_error("the hall-of-fame title needs more than 256 colours");
    image.setColorTable(table);
    return image;
}
