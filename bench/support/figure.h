// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One row of the benchmark table, as the runner collects it: a tab-separated line on
// standard output.
struct Figure {
    std::string name;
    std::string target;
    std::string median;
    std::string p99; // "-" where the figure has no p99 target
    bool met;

    void print() const;
};

// "0.123 ms"
std::string millisecondsText(double ms);
