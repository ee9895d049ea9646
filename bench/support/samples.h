// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Measured values of one figure, summarised by rank: a noisy machine spoils the mean, not
// the median.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    int count() const { return static_cast<int>(values_.size()); }

    double median() const { return percentile(50); }
    // The nearest-rank percentile, p from 0 to 100.
    double percentile(double p) const;

private:
    std::vector<double> values_;
};
