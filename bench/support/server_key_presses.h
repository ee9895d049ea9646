// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

struct xcb_connection_t;

// Keys pressed as the X server's own (XTest), and the time until the server sees the
// window drawn into (Damage): what a player meets between a key and its answer on screen.
// A connection of its own, for a thread of its own while the program's loop runs.
class ServerKeyPresses {
public:
    // Gives the window the keyboard focus.
    explicit ServerKeyPresses(std::uint32_t window);
    ~ServerKeyPresses();
    ServerKeyPresses(const ServerKeyPresses&) = delete;
    ServerKeyPresses& operator=(const ServerKeyPresses&) = delete;

    // Presses and releases the key of a lowercase letter; the milliseconds from the press
    // to the window's next drawing, or a negative value when none came within a second.
    double press(char letter);

private:
    std::uint8_t keycode(char letter);

    xcb_connection_t* x_;
    std::uint32_t window_;
    std::uint32_t damage_;
    int damageEvent_;
    std::array<std::uint8_t, 256> keycodes_{}; // by letter, 0 until looked up
};
