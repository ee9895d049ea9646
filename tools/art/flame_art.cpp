// SPDX-License-Identifier: GPL-3.0-or-later
#include "flame_art.h"

#include "periodic_noise.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

struct Stop {
    double at;
    double r, g, b;
};

// Embers to glowing orange; the top end stays dim enough for lime text on it.
const Stop Ramp[] = {
    {0.00, 24, 2, 0}, {0.35, 62, 4, 0}, {0.60, 118, 18, 0}, {0.80, 172, 52, 0}, {1.00, 214, 104, 8},
};

QRgb ramp(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const Stop* hi = std::find_if(std::begin(Ramp) + 1, std::end(Ramp) - 1, [&](const Stop& s) { return t <= s.at; });
    const Stop* lo = hi - 1;
    const double f = (t - lo->at) / (hi->at - lo->at);
    auto mix = [&](double a, double b) { return int(std::lround(a + (b - a) * f)); };
    return qRgb(mix(lo->r, hi->r), mix(lo->g, hi->g), mix(lo->b, hi->b));
}

} // namespace

QImage backgroundBitmap(int scale)
{
    const int width = 255 * scale, height = 128 * scale;
    // Tall narrow cells make tongues; a second field bends them sideways.
    const PeriodicNoise tongues(0x5EED0001u, 9, 2.2, 5);
    const PeriodicNoise sway(0x5EED0002u, 3, 1.5, 3);
    QImage image(width, height, QImage::Format_RGB32);
    for (int py = 0; py < height; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        const double y = (py + 0.5) / height; // 0 at the top, 1 at the bottom
        for (int px = 0; px < width; ++px) {
            const double x = (px + 0.5) / width;
            const double bend = (sway.at(x, y) - 0.5) * 0.18;
            const double n = tongues.at(x + bend, y * 0.9 + bend);
            // Flames rise from the bottom and thin out towards the top.
            const double t = (n - 0.5) * 2.4 + (y - 0.35) * 0.95;
            line[px] = ramp(t);
        }
    }
    return image;
}
