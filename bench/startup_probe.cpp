// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of a program under an X server, read from the server: from just before the
// process is spawned to the MapNotify of its window, and on to the first drawing into it
// (the Damage extension), when the player sees the picture. The game starts in two ways, as
// a player meets it: its first start, into an empty data folder that it fills, and a later
// one, into a filled folder. Both are set against one bare Qt window, started in the same
// rounds in turns, so a busy moment of the machine falls on all three alike.
//
//   bench_startup_probe RUNS GAME BARE DATA   (with DISPLAY set; DATA: a folder for the
//                                             game's data folders)
#include "support/figure.h"
#include "support/samples.h"

#include <xcb/damage.h>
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
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int WarmUps = 3;
constexpr int TimeoutMs = 10000;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &std::free);
    if (!reply)
        throw std::runtime_error(std::string("no atom ") + name);
    return reply->atom;
}

// The first 32-bit value of a window property, 0 when it is not set.
std::uint32_t property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1), nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
}

struct StartUp {
    double mappedMs;
    double paintedMs;
};

class MapWatch {
public:
    MapWatch()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X server has no Damage extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        pid_ = atom(x_, "_NET_WM_PID");
        type_ = atom(x_, "_NET_WM_WINDOW_TYPE");
        splash_ = atom(x_, "_NET_WM_WINDOW_TYPE_SPLASH");
        xcb_flush(x_);
    }
    ~MapWatch() { xcb_disconnect(x_); }

    // From the spawn of the program to the mapping of its first window (of splash type when
    // asked), and to the first drawing into that window; the program's XDG_DATA_HOME is
    // dataHome where one is given.
    StartUp startUp(const char* program, bool splash, const std::string& dataHome = {})
    {
        const std::string dataVariable = "XDG_DATA_HOME=" + dataHome;
        std::vector<char*> environment;
        for (char** variable = environ; *variable; ++variable)
            if (dataHome.empty() || std::strncmp(*variable, "XDG_DATA_HOME=", 14) != 0)
                environment.push_back(*variable);
        if (!dataHome.empty())
            environment.push_back(const_cast<char*>(dataVariable.c_str()));
        environment.push_back(nullptr);
        char* args[] = {const_cast<char*>(program), nullptr};
        const auto start = std::chrono::steady_clock::now();
        const auto since = [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        pid_t child;
        if (posix_spawn(&child, program, nullptr, nullptr, args, environment.data()) != 0)
            throw std::runtime_error(std::string("cannot start ") + program);
        StartUp times{-1, -1};
        xcb_window_t shown = XCB_NONE;
        while (times.paintedMs < 0) {
            xcb_generic_event_t* event = nextEvent();
            if (!event) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
                throw std::runtime_error(std::string("no window mapped and drawn by ") + program);
            }
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation: a program draws only once its window is mapped.
                const auto window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
                xcb_damage_create(x_, xcb_generate_id(x_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x_);
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                const auto window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                const double at = since();
                if (property(x_, window, pid_, XCB_ATOM_CARDINAL) == static_cast<std::uint32_t>(child)
                    && (!splash || property(x_, window, type_, XCB_ATOM_ATOM) == splash_)) {
                    shown = window;
                    times.mappedMs = at;
                }
            } else if (type == damageEvent_ && shown != XCB_NONE
                       && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == shown) {
                times.paintedMs = since();
            }
            std::free(event);
        }
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return times;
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
    int damageEvent_;
};

std::string times(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f x", ratio);
    return text;
}

// A fresh, empty folder for one first start of the game.
std::string emptyFolder(const std::string& parent, int number)
{
    const std::string folder = parent + "/first-" + std::to_string(number);
    if (::mkdir(folder.c_str(), 0700) != 0)
        throw std::runtime_error("cannot make " + folder);
    return folder;
}

struct Starts {
    Samples mapped, painted;

    void add(const StartUp& times)
    {
        mapped.add(times.mappedMs);
        painted.add(times.paintedMs);
    }
};

// The game's start against the bare window's, to the splash mapped and painted.
void printRatio(const char* what, const std::string& count, const Starts& game, const Starts& bare)
{
    const double painted = game.painted.median() / bare.painted.median();
    const double mapped = game.mapped.median() / bare.mapped.median();
    Figure{std::string("start-up to splash painted, ") + what + " / bare Qt window" + count, "<= 1.6 x (stretch 1.3)",
           times(painted), "-", painted <= 1.6}
        .print();
    Figure{std::string("start-up to splash mapped, ") + what + " / bare Qt window" + count, "<= 1.6 x", times(mapped),
           "-", mapped <= 1.6}
        .print();
}

void printTimes(const char* what, const char* role, const Starts& starts)
{
    Figure{std::string("  ") + what + ", painted", role, millisecondsText(starts.painted.median()), "-", true}.print();
    Figure{std::string("  ") + what + ", mapped", role, millisecondsText(starts.mapped.median()), "-", true}.print();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS GAME BARE DATA\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* game = argv[2];
    const char* bare = argv[3];
    const std::string data = argv[4];
    try {
        MapWatch watch;
        // Filled by the game's first start in it, a warm-up.
        const std::string filled = data + "/filled";
        if (::mkdir(filled.c_str(), 0700) != 0)
            throw std::runtime_error("cannot make " + filled);
        Starts first, later, window;
        for (int i = 0; i < WarmUps + runs; ++i) {
            // The order turns too, so that none always runs on another's warm caches.
            StartUp times[3];
            for (int turn = 0; turn < 3; ++turn) {
                switch ((i + turn) % 3) {
                case 0: times[0] = watch.startUp(game, true, emptyFolder(data, i)); break;
                case 1: times[1] = watch.startUp(game, true, filled); break;
                case 2: times[2] = watch.startUp(bare, false); break;
                }
            }
            if (i >= WarmUps) {
                first.add(times[0]);
                later.add(times[1]);
                window.add(times[2]);
            }
        }
        const std::string count = " (" + std::to_string(runs) + " starts each)";
        printRatio("first start", count, first, window);
        printRatio("later start", count, later, window);
        printTimes("first start, empty data folder", "(game)", first);
        printTimes("later start, filled data folder", "(game)", later);
        printTimes("bare Qt window", "(yardstick)", window);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up: %s\n", e.what());
        return 1;
    }
    return 0;
}
