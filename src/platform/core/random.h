// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// A uniform random generator.
void Randomize(); // seeds the generator from the clock
int Random(int n); // a uniform integer from 0 to n - 1

// Test seam: a fixed seed, or the exact values that the next draws return.
namespace RandomSeam {
void seed(unsigned seed);
// The next draws return these values in order (each must be below its draw's n), then the
// generator takes over again.
void script(std::vector<int> values);
bool scriptDone();
void reset();
} // namespace RandomSeam
