// Start-up time of a program under an X server: from just before the process is spawned to
// the server's MapNotify for its window. Runs the game and the bare Qt window in turns, so
// a busy moment of the machine falls on both alike.
//
//   bench_startup_probe RUNS GAME BARE   (in the game's data folder, with DISPLAY set)
#include "support/figure.h"
#include "support/samples.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int WarmUps = 3;
constexpr int TimeoutMs = 10000;

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &std::free);
    if (!reply)
        throw std::runtime_error(std::string("no atom ") + name);
    return reply->atom;
}

// The first 32-bit value of a window property, 0 when it is not set.
std::uint32_t property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1), nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
}

class MapWatch {
public:
    MapWatch()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        pid_ = atom(x_, "_NET_WM_PID");
        type_ = atom(x_, "_NET_WM_WINDOW_TYPE");
        splash_ = atom(x_, "_NET_WM_WINDOW_TYPE_SPLASH");
        xcb_flush(x_);
    }
    ~MapWatch() { xcb_disconnect(x_); }

    // Milliseconds from the spawn of the program to the mapping of its first window (of
    // splash type when asked).
    double startUp(const char* program, bool splash)
    {
        const auto start = std::chrono::steady_clock::now();
        char* args[] = {const_cast<char*>(program), nullptr};
        pid_t child;
        if (posix_spawn(&child, program, nullptr, nullptr, args, environ) != 0)
            throw std::runtime_error(std::string("cannot start ") + program);
        double ms = -1;
        while (ms < 0) {
            xcb_generic_event_t* event = nextEvent();
            if (!event) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                throw std::runtime_error(std::string("no window mapped by ") + program);
            }
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                const auto end = std::chrono::steady_clock::now();
                if (property(x_, window, pid_, XCB_ATOM_CARDINAL) == static_cast<std::uint32_t>(child)
                    && (!splash || property(x_, window, type_, XCB_ATOM_ATOM) == splash_))
                    ms = std::chrono::duration<double, std::milli>(end - start).count();
            }
            std::free(event);
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return ms;
    }

private:
    xcb_generic_event_t* nextEvent()
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(x_))
                return event;
            pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
            if (poll(&fd, 1, TimeoutMs) <= 0 || xcb_connection_has_error(x_))
                return nullptr;
        }
    }

    xcb_connection_t* x_;
    xcb_window_t root_;
    xcb_atom_t pid_, type_, splash_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS GAME BARE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    try {
        MapWatch watch;
        Samples game, bare;
        for (int i = 0; i < WarmUps + runs; ++i) {
            // Alternate the order too, so neither always runs on the other's warm caches.
            const bool gameFirst = i % 2 == 0;
            double g, b;
            if (gameFirst) {
                g = watch.startUp(argv[2], true);
                b = watch.startUp(argv[3], false);
            } else {
                b = watch.startUp(argv[3], false);
                g = watch.startUp(argv[2], true);
            }
            if (i >= WarmUps) {
                game.add(g);
                bare.add(b);
            }
        }
        const double ratio = game.median() / bare.median();
        const std::string count = " (" + std::to_string(runs) + " starts)";
        Figure{"start-up to splash mapped" + count, "median <= 45 ms", Milliseconds(game.median()),
               "-", game.median() <= 45}
            .print();
        Figure{"start-up, bare Qt window" + count, "(yardstick)", Milliseconds(bare.median()), "-", true}.print();
        char times[32];
        std::snprintf(times, sizeof times, "%.2f x", ratio);
        Figure{"start-up, game / bare Qt window", "<= 1.6 x", times, "-", ratio <= 1.6}.print();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up: %s\n", e.what());
        return 1;
    }
    return 0;
}
