// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/figure.h"

#include <cstdio>

// Writes a figure as one flushed row, and turns milliseconds into text with three decimals below
// 10 and one from there.
void Figure::print() const
{
    std::printf("FIGURE\t%s\t%s\t%s\t%s\t%s\n", name.c_str(), target.c_str(), median.c_str(), p99.c_str(),
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

std::string millisecondsText(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, ms < 10 ? "%.3f ms" : "%.1f ms", ms);
    return text;
}
