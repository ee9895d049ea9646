// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <chrono>
#include <deque>
#include <random>
#include <stdexcept>

namespace {

std::mt19937& generator()
{
    // The seed is the one reset() restores, so without Randomize() each run draws the same
    // sequence.
    static std::mt19937 g(5489u);
    return g;
}

std::deque<int>& scripted()
{
    static std::deque<int> values;
    return values;
}

} // namespace

void Randomize()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Both 32-bit halves of the count go into the seed; one cast alone would drop the upper bits.
    std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    generator().seed(seed);
}

int Random(int n)
{
    // Returns before the script is looked at, so such a draw uses up no scripted value.
    if (n <= 0)
        return 0;
    auto& queue = scripted();
    if (!queue.empty()) {
        const int value = queue.front();
        // Taken off before the range check, so a value that throws is consumed too.
        queue.pop_front();
        if (value < 0 || value >= n)
            throw std::logic_error("scripted random value out of range");
        return value;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

namespace RandomSeam {

void seed(unsigned seed)
{
    generator().seed(seed);
}

void script(std::vector<int> values)
{
    scripted().assign(values.begin(), values.end());
}

bool scriptDone()
{
    return scripted().empty();
}

void reset()
{
    scripted().clear();
    generator().seed(5489u);
}

} // namespace RandomSeam
