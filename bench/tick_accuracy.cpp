// SPDX-License-Identifier: GPL-3.0-or-later
// Lamp switch times of the real board on the real clock, against the schedule that the
// mode sets: each tick is due one interval after the tick before, the interval being the
// one that tick left on the timer (the first one, after the start of the game).
#include "application.h"
#include "button_board.h"
#include "form_sparvik.h"
#include "forms.h"
#include "radio_group.h"
#include "support/figure.h"
#include "support/game_session.h"
#include "support/samples.h"
#include "timer.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Stands between the board's timer and its tick: notes when each tick that lights a lamp
// begins and what the tick leaves as the next interval. The lamps switch within the tick;
// the time the display server then takes to show them is no part of the schedule.
class TickRecorder {
public:
    TickRecorder(TTimer* timer, int ticks, double firstDue) : timer_(timer), ticks_(ticks), due_(firstDue)
    {
        timer_->OnTimer = [this, tick = timer_->OnTimer](QObject* sender) {
            const double start = nowMs();
            const int lamps = gameState().ShownCount;
            tick(sender);
            if (gameState().ShownCount != lamps)
                switched(start);
        };
    }

    Samples errors;

private:
    void switched(double start)
    {
        errors.add(std::abs(start - due_));
        due_ = start + timer_->Interval();
        if (errors.count() == ticks_) {
            timer_->SetEnabled(false);
            QCoreApplication::quit();
        }
    }

    TTimer* timer_;
    int ticks_;
    double due_;
};

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const bool twisted = argc > 1 && std::strcmp(argv[1], "twisted") == 0;
    const int ticks = argc > 2 ? std::atoi(argv[2]) : 60;
    const char* mode = twisted ? "Twisted" : "Speedy";

    GameSession session;
    FormSparvik->RadioGroupGames->SetItemIndex(twisted ? 2 : 0);
    QTest::mouseClick(FormSparvik->ButtonNewGame, Qt::LeftButton);
    if (FormSparvik->Napit->Tag != (twisted ? 3 : 1)) {
        std::fprintf(stderr, "tick accuracy: the %s game did not start\n", mode);
        return 1;
    }
    TTimer* timer = FormSparvik->Napit->FTimer;
    TickRecorder recorder(timer, ticks, nowMs() + timer->Interval());

    // No tick may be missing: the slowest schedule is well under 700 ms a tick.
    QTimer::singleShot(ticks * 700 + 5000, &app, [] { QCoreApplication::exit(1); });
    if (app.exec() != 0) {
        std::fprintf(stderr, "tick accuracy: %s saw %d of %d ticks\n", mode, recorder.errors.count(), ticks);
        return 1;
    }

    const double median = recorder.errors.median();
    const double p99 = recorder.errors.percentile(99);
    Figure{std::string("lamp tick accuracy, ") + mode + " (" + std::to_string(ticks) + " ticks)",
           "error median <= 0.5 ms, p99 <= 2 ms", millisecondsText(median), millisecondsText(p99),
           median <= 0.5 && p99 <= 2}
        .print();
    return 0;
}
