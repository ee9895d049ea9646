// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::array<int, 3> Ending = {SIGTERM, SIGINT, SIGHUP};

// The pipe from the signal handler to the event loop: writing to it is all a handler may do.
int notes[2] = {-1, -1};

} // namespace

EndSignals::EndSignals(std::function<void()> end) : end_(std::move(end))
{
    if (::pipe2(notes, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals then end the game as they always did
    notifier_ = new QSocketNotifier(notes[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char drained[16];
        while (::read(notes[0], drained, sizeof drained) > 0) { }
        end_();
    });
    struct sigaction action = {};
    action.sa_handler = &EndSignals::noteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : Ending)
        ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals()
{
    if (!notifier_)
        return;
    for (const int signal : Ending)
        ::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(std::exchange(notes[0], -1));
    ::close(std::exchange(notes[1], -1));
}

void EndSignals::noteSignal(int)
{
    const int saved = errno;
    const char note = 1;
    // A full pipe already holds a note.
    [[maybe_unused]] const ssize_t written = ::write(notes[1], &note, 1);
    errno = saved;
}
