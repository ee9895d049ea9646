// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Sorts a copy and picks one value by rank; throws when there are no samples.
double Samples::percentile(double p) const
{
    if (values_.empty())
        throw std::logic_error("no samples");
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    // Of 350 samples, p99 gives ceil(346.5) = 347, so index 346; p 0 is lifted to rank 1.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
