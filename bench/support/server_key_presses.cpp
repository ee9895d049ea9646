// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/server_key_presses.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace {

// Times a key from its injection to the server's report of drawing in one window. The constructor
// checks the extensions, starts the damage watch and sets the focus; each press then finds its
// keycode, discards old damage and events, sends the key and waits for the report. This limit
// bounds each wait for input, not the whole press.
constexpr int TimeoutMs = 1000;

} // namespace

ServerKeyPresses::ServerKeyPresses(std::uint32_t window) : x_(xcb_connect(nullptr, nullptr)), window_(window)
{
    if (xcb_connection_has_error(x_))
        throw std::runtime_error("cannot connect to the X server");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(x_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        throw std::runtime_error("the X server lacks the Damage or XTest extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
    damage_ = xcb_generate_id(x_);
    // At this level a report comes only when the damage turns from empty to non-empty, so it must
    // be emptied before each press.
    xcb_damage_create(x_, damage_, window_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_set_input_focus(x_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
    // The reply is not needed: waiting for it ensures the server has handled the focus request
    // before any key is sent.
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
}

ServerKeyPresses::~ServerKeyPresses()
{
    xcb_disconnect(x_);
}

std::uint8_t ServerKeyPresses::keycode(char letter)
{
    std::uint8_t& known = keycodes_[static_cast<unsigned char>(letter)];
    if (known)
        return known;
    const xcb_setup_t* setup = xcb_get_setup(x_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(x_, xcb_get_keyboard_mapping(x_, setup->min_keycode, count), nullptr),
        &std::free);
    if (!map)
        throw std::runtime_error("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    // Compares only the first, unshifted keysym of each keycode; Latin-1 keysyms equal their
    // character codes. With a lowest keycode of 8, index 30 gives 38.
    for (int code = 0; code < count; ++code)
        if (syms[code * map->keysyms_per_keycode] == static_cast<xcb_keysym_t>(letter))
            return known = static_cast<std::uint8_t>(setup->min_keycode + code);
    throw std::runtime_error(std::string("no key for ") + letter);
}

double ServerKeyPresses::press(char letter)
{
    const std::uint8_t code = keycode(letter);
    // What was drawn before counts for nothing: cleared, and its reports thrown away.
    xcb_damage_subtract(x_, damage_, XCB_NONE, XCB_NONE);
    // A round trip: reports from before the subtraction have arrived once the reply is here, so
    // the loop below can drop them.
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    while (xcb_generic_event_t* old = xcb_poll_for_event(x_))
        std::free(old);
    const auto start = std::chrono::steady_clock::now();
    xcb_test_fake_input(x_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Without the flush the press could stay in the output buffer while the loop waits for its
    // effect.
    xcb_flush(x_);
    double ms = -1;
    while (ms < 0) {
        xcb_generic_event_t* event = xcb_poll_for_event(x_);
        if (!event) {
            pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
            if (poll(&fd, 1, TimeoutMs) <= 0)
                break;
            continue;
        }
        if ((event->response_type & 0x7f) == damageEvent_
            && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window_)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::free(event);
    }
    // Sent after a timeout too, so the key is not left held down.
    xcb_test_fake_input(x_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(x_);
    // The game takes the release before the next press comes, as between a player's keys.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return ms;
}
