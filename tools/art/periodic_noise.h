// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Fractal value noise that repeats across x: the value at x + 1 equals the value at x, so a
// picture filled from it tiles side by side without a seam. Deterministic for a seed.
class PeriodicNoise {
public:
    // `cellsX` lattice cells across one period and `cellsY` per unit of y at the coarsest
    // octave; each further octave doubles both.
    PeriodicNoise(std::uint32_t seed, int cellsX, double cellsY, int octaves);

    // In [0, 1).
    double at(double x, double y) const;

private:
    double octave(double x, double y, int period, std::uint32_t salt) const;

    std::uint32_t seed_;
    int cellsX_;
    double cellsY_;
    int octaves_;
};
