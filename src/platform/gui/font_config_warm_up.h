// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the font configuration on a thread of its own while the application starts, so
// that the first text measured finds it loaded. Made before the application object, ended
// (joined) after it.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread thread_;
};
