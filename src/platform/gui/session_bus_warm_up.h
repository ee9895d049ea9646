// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// The desktop's accessibility bridge connects to the session bus when the first widget
// changes, and waits for it; where no bus address is set, that includes an attempt to
// start a bus. This connects on a thread of its own while the application starts, so that
// the bridge finds the connection made. Made before the application object, ended
// (joined) after it.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread thread_;
};
