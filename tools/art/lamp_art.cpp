// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamp_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The layout grid that every lamp is drawn on.
constexpr double GridWidth = 99.0;
constexpr double GridHeight = 72.0;

// Base ring: a short dark cylinder; its top face and, 7 units lower, its bottom edge.
const QRectF RingTop(2.0, 3.0, 95.0, 59.0);
const QRectF RingBottom(2.0, 10.0, 95.0, 59.0);
// The dark gap around the dome where it sinks into the ring.
const QRectF Recess(9.0, 9.0, 81.0, 51.0);
// Outline of the dome as seen from above; its front edge meets the recess.
constexpr double DomeCx = 49.5, DomeCy = 31.5, DomeRx = 38.0, DomeRy = 27.0;

struct Vec {
    double x, y, z;
    Vec normalized() const
    {
        const double l = std::sqrt(x * x + y * y + z * z);
        return {x / l, y / l, z / l};
    }
    double dot(const Vec& o) const { return x * o.x + y * o.y + z * o.z; }
};

struct Rgb {
    double r, g, b;
};

// Light from the upper left and in front; the eye looks straight in.
const Vec Light = Vec{-0.45, -0.75, 0.9}.normalized();
const Vec Half = Vec{Light.x, Light.y, Light.z + 1.0}.normalized();

void drawRing(QPainter& p)
{
    p.setPen(Qt::NoPen);

    QLinearGradient side(RingBottom.left(), 0, RingBottom.right(), 0);
    side.setColorAt(0.0, QColor(22, 22, 24));
    side.setColorAt(0.3, QColor(74, 74, 78));
    side.setColorAt(0.6, QColor(46, 46, 50));
    side.setColorAt(1.0, QColor(20, 20, 22));
    QPainterPath sidePath;
    sidePath.setFillRule(Qt::WindingFill);
    sidePath.addEllipse(RingBottom);
    sidePath.addRect(
        QRectF(RingTop.left(), RingTop.center().y(), RingTop.width(), RingBottom.center().y() - RingTop.center().y()));
    p.setBrush(side);
    p.drawPath(sidePath);

    QLinearGradient face(0, RingTop.top(), 0, RingTop.bottom());
    face.setColorAt(0.0, QColor(112, 112, 118));
    face.setColorAt(0.45, QColor(78, 78, 82));
    face.setColorAt(1.0, QColor(52, 52, 56));
    p.setBrush(face);
    p.drawEllipse(RingTop);

    // A thin lighter lip along the outer edge of the face catches the light.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 156, 150), 0.8));
    p.drawEllipse(RingTop.adjusted(0.6, 0.6, -0.6, -0.6));

    QRadialGradient hole(Recess.center() + QPointF(0, 3), Recess.width() / 2);
    hole.setColorAt(0.0, QColor(8, 8, 8));
    hole.setColorAt(0.9, QColor(16, 16, 18));
    hole.setColorAt(1.0, QColor(34, 34, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(hole);
    p.drawEllipse(Recess);
}

// Colour of the dome at grid point (x, y), inside its outline.
Rgb domeColour(double x, double y, const Rgb& c, bool lit)
{
    const double u = (x - DomeCx) / DomeRx;
    const double v = (y - DomeCy) / DomeRy;
    const double r2 = std::min(u * u + v * v, 1.0);
    const Vec n = Vec{u, v, 1.15 * std::sqrt(1.0 - r2)}.normalized();
    const double diffuse = std::max(0.0, n.dot(Light));
    const double nh = std::max(0.0, n.dot(Half));
    const double rim = std::pow(r2, 3.0);

    double shade, gloss, sheen;
    Rgb tone = c;
    if (lit) {
        // Glowing from within: full colour over most of the dome, a broad soft sheen.
        shade = 0.62 + 0.48 * diffuse - 0.25 * rim;
        gloss = 0.85 * std::pow(nh, 60.0);
        sheen = 0.35 * std::pow(nh, 9.0);
    } else {
        // Unlit glass: a deep, dim tone with a weaker reflection of the room light.
        tone = {c.r * 0.34, c.g * 0.34, c.b * 0.34};
        shade = 0.45 + 0.75 * diffuse - 0.3 * rim;
        gloss = 0.6 * std::pow(nh, 60.0);
        sheen = 0.12 * std::pow(nh, 9.0);
    }
    // Light passing through the glass brightens the front lower edge a little.
    const double glow = (lit ? 0.28 : 0.12) * std::max(0.0, v) * std::pow(r2, 1.5);
    const double white = std::min(1.0, gloss + sheen);
    auto channel = [&](double t) {
        const double base = std::clamp(t * (shade + glow), 0.0, 255.0);
        return base + (255.0 - base) * white;
    };
    return {channel(tone.r), channel(tone.g), channel(tone.b)};
}

void drawDome(QImage& target, const QRectF& box, const Rgb& c, bool lit)
{
    constexpr int Sub = 4; // samples per pixel along each axis
    const double sx = GridWidth / box.width(), sy = GridHeight / box.height();
    const int x0 = std::max(0, int(std::floor(box.left() + (DomeCx - DomeRx) / sx)));
    const int x1 = std::min(target.width() - 1, int(std::ceil(box.left() + (DomeCx + DomeRx) / sx)));
    const int y0 = std::max(0, int(std::floor(box.top() + (DomeCy - DomeRy) / sy)));
    const int y1 = std::min(target.height() - 1, int(std::ceil(box.top() + (DomeCy + DomeRy) / sy)));
    for (int py = y0; py <= y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(target.scanLine(py));
        for (int px = x0; px <= x1; ++px) {
            Rgb sum{0, 0, 0};
            int inside = 0;
            for (int j = 0; j < Sub; ++j) {
                for (int i = 0; i < Sub; ++i) {
                    const double gx = (px + (i + 0.5) / Sub - box.left()) * sx;
                    const double gy = (py + (j + 0.5) / Sub - box.top()) * sy;
                    const double u = (gx - DomeCx) / DomeRx, v = (gy - DomeCy) / DomeRy;
                    if (u * u + v * v >= 1.0)
                        continue;
                    const Rgb s = domeColour(gx, gy, c, lit);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
                    ++inside;
                }
            }
            if (inside == 0)
                continue;
            const double cover = double(inside) / (Sub * Sub);
            // Premultiplied "over": also right for opaque targets, whose alpha stays 255.
            const QRgb under = line[px];
            auto mix = [&](double s, int u) { return int(std::lround(s / inside * cover + u * (1.0 - cover))); };
            line[px] = qRgba(mix(sum.r, qRed(under)), mix(sum.g, qGreen(under)), mix(sum.b, qBlue(under)),
                             mix(255.0 * inside, qAlpha(under)));
        }
    }
}

// The lit dome in gradients: the colour glowing through, deeper at the rim, a soft sheen
// and a sharp glint towards the light.
void drawVectorDome(QPainter& p, const QColor& colour)
{
    const QRectF dome(DomeCx - DomeRx, DomeCy - DomeRy, 2 * DomeRx, 2 * DomeRy);
    const QPointF lit(DomeCx + Light.x * DomeRx * 0.55, DomeCy + Light.y * DomeRy * 0.55);
    p.setPen(Qt::NoPen);

    QRadialGradient body(QPointF(DomeCx, DomeCy), DomeRx, lit);
    body.setColorAt(0.0, colour.lighter(125));
    body.setColorAt(0.6, colour);
    body.setColorAt(1.0, colour.darker(160));
    p.setBrush(body);
    p.drawEllipse(dome);

    QRadialGradient sheen(lit, DomeRx * 0.45);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 150));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(dome);

    QRadialGradient glint(lit, DomeRx * 0.12);
    glint.setColorAt(0.0, QColor(255, 255, 255, 240));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    p.drawEllipse(lit, DomeRx * 0.12, DomeRy * 0.12);
}

} // namespace

void drawVectorLamp(QPainter& p, const QRectF& box, const QColor& colour)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / GridWidth, box.height() / GridHeight);
    drawRing(p);
    drawVectorDome(p, colour);
    p.restore();
}

void drawLamp(QImage& target, const QRectF& box, const QColor& colour, bool lit)
{
    {
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(box.topLeft());
        p.scale(box.width() / GridWidth, box.height() / GridHeight);
        drawRing(p);
    }
    drawDome(target, box, {double(colour.red()), double(colour.green()), double(colour.blue())}, lit);
}

QImage lampBitmap(const QColor& colour, bool lit, int scale)
{
    QImage image(100 * scale, 80 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    drawLamp(image, QRectF(0, 0, GridWidth * scale, GridHeight * scale), colour, lit);
    return image;
}
