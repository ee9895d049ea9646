// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

// The building of controls that nobody sees or reads before a given moment: at start-up,
// the hidden windows' controls, built once the splash is on the screen. While a
// DeferredCreation lives, later() keeps such work for its finish(), in the order given;
// with none living, the work runs at once, so a window made on its own is whole when made.
class DeferredCreation {
public:
    DeferredCreation();
    // Drops the work finish() has not run: reached so only when an exception ends the
    // start-up.
    ~DeferredCreation();
    DeferredCreation(const DeferredCreation&) = delete;
    DeferredCreation& operator=(const DeferredCreation&) = delete;

    // Runs the kept work; work given from now on runs at once.
    void finish();

    static void later(std::function<void()> work);

private:
    std::vector<std::function<void()>> work_;
    DeferredCreation* outer_;
};
