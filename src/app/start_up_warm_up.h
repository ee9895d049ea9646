// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Work that the start-up would otherwise wait for in the middle of building the windows,
// done on threads of its own while the application starts: reading the font
// configuration, which the first text measured needs, and connecting to the session bus,
// which the desktop's accessibility bridge does when the first widget changes, where the
// bus is there to be reached. Made before the application object, ended (joined) after it.
class StartUpWarmUp {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

private:
    std::thread fonts_;
    std::thread bus_;
};
