// SPDX-License-Identifier: GPL-3.0-or-later
// One game of the running program on the X server named by DISPLAY, played as a player
// does: each lamp pressed once it is seen lit, then a key bound to no lamp, and the record
// typed into the hall of fame while the applause plays. Prints the program's peak resident
// memory afterwards, in kB, and the points scored.
//
//   bench_record_game PID LAMPS
#include "main_window_on_screen.h"
#include "screen_player.h"
#include "wait_until.h"
#include "x_display.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>

namespace {

const QString MainCaption = QStringLiteral("Sparvik v2.2");
// Longer than the applause.
constexpr unsigned long ApplauseMs = 2500;

long peakKb(const QString& pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

int fail(const char* what)
{
    std::fprintf(stderr, "record game: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PID LAMPS\n", argv[0]);
        return 2;
    }
    const QString pid = QString::fromLocal8Bit(argv[1]);
    const int lamps = std::atoi(argv[2]);
    const XDisplay display(qEnvironmentVariable("DISPLAY"));

    std::optional<XWindow> main;
    if (!waitUntil(
            [&] {
                main = display.window(MainCaption);
                return main && main->geometry.width() == MainWindowOnScreen::ClientWidth;
            },
            XDisplay::Patience)
        || !display.focus(*main))
        return fail("no main window at its working size");
    const MainWindowOnScreen window(display, *main);
    ScreenPlayer player(display, window);

    if (!player.newGame())
        return fail("no game started");
    int points = 0;
    while (points < lamps && player.pressNextLamp() >= 0)
        ++points;
    if (points == 0)
        return fail("no lamp pressed");
    if (!display.key(QStringLiteral("q")) || !player.dismissGameOver()
        || !player.enterRecord(QStringLiteral("Hall of Fame - Speedy"), QStringLiteral("Bench")))
        return fail("no record taken");
    QThread::msleep(ApplauseMs);
    std::printf("%ld %d\n", peakKb(pid), points);
    return 0;
}
