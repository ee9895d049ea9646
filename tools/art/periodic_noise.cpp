// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic_noise.h"

#include <cmath>

namespace {

// Each octave hashes the four lattice corners around a point to repeatable values and blends them;
// the octaves are then added with halving weights. Columns wrap at the octave's period and rows do
// not, which is what makes x tile.
std::uint32_t hash(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ c * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double smooth(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

PeriodicNoise::PeriodicNoise(std::uint32_t seed, int cellsX, double cellsY, int octaves)
    : seed_(seed), cellsX_(cellsX), cellsY_(cellsY), octaves_(octaves)
{
}

double PeriodicNoise::octave(double x, double y, int period, std::uint32_t salt) const
{
    const double fx = std::floor(x), fy = std::floor(y);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    // The second modulo brings negative columns into range: with period 4, column -1 gives -1,
    // then 3, whose right neighbour wraps to 0.
    const int ix = ((int(fx) % period) + period) % period;
    const int jx = (ix + 1) % period;
    const auto iy = std::uint32_t(std::int64_t(fy));
    auto v = [&](int cx, std::uint32_t cy) { return hash(std::uint32_t(cx), cy, seed_ ^ salt) / 4294967296.0; };
    const double top = v(ix, iy) + (v(jx, iy) - v(ix, iy)) * tx;
    const double bottom = v(ix, iy + 1) + (v(jx, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double PeriodicNoise::at(double x, double y) const
{
    double sum = 0, weight = 0, amplitude = 1;
    int period = cellsX_;
    double scaleY = cellsY_;
    for (int o = 0; o < octaves_; ++o) {
        // The period stays a whole number, so x + 1 shifts the lattice by one full turn.
        sum += amplitude * octave(x * period, y * scaleY, period, std::uint32_t(o) * 0x632BE5ABu);
        weight += amplitude;
        amplitude *= 0.5;
        period *= 2;
        scaleY *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, so dividing restores the single-octave range.
    return sum / weight;
}
