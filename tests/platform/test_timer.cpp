// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "support/test_main.h"
#include "support/test_platform.h"
#include "timer.h"

#include <QMessageBox>

// Checks when a timer ticks, using a virtual clock that moves only when a test advances it. A tick
// handler stores the clock's time, and the tests compare the resulting lists, so the expected
// numbers are milliseconds since that clock began. Platform, clock and list are set up afresh
// before each test.
class TestTimer : public QObject {
    Q_OBJECT

    std::optional<TestPlatform> platform;
    // Points into the platform, so it must be set again whenever the platform is replaced.
    VirtualClock* clock = nullptr;
    QList<qint64> ticks;

    void record(TTimer& timer)
    {
        // Reads the clock member at each tick, so a handler attached earlier follows when a test
        // switches clocks.
        timer.OnTimer = [this](QObject*) { ticks.append(clock->now()); };
    }

private slots:
    void init()
    {
        platform.emplace();
        clock = &platform->clock;
        ticks.clear();
    }
    void cleanup() { platform.reset(); }

    void firstTickOneIntervalAfterEnabling()
    {
        TTimer timer;
        // A new timer is already enabled, so it is stopped first. Enabled again at 100 with an
        // interval of 300, it ticks at 400, 700 and 1000; the next would be at 1300, past the end
        // at 1100.
        timer.SetEnabled(false);
        record(timer);
        timer.SetInterval(300);
        clock->advance(100);
        timer.SetEnabled(true);
        clock->advance(1000);
        QCOMPARE(ticks, (QList<qint64>{400, 700, 1000}));
    }

    void defaultsToEnabledAtOneSecond()
    {
        TTimer timer;
        record(timer);
        QCOMPARE(timer.Interval(), 1000);
        QVERIFY(timer.Enabled());
        clock->advance(2000);
        QCOMPARE(ticks, (QList<qint64>{1000, 2000}));
    }

    void intervalZeroKeepsAnEnabledTimerQuiet()
    {
        TTimer timer;
        record(timer);
        timer.SetInterval(0);
        clock->advance(5000);
        QVERIFY(ticks.isEmpty());
        QVERIFY(timer.Enabled());
    }

    void changingTheIntervalRestartsTheCount()
    {
        TTimer timer;
        record(timer);
        timer.SetInterval(500);
        clock->advance(400);
        timer.SetInterval(300); // counts from 400
        clock->advance(700);
        QCOMPARE(ticks, (QList<qint64>{700, 1000}));
    }

    void writingTheSameValueChangesNothing()
    {
        TTimer timer;
        record(timer);
        timer.SetInterval(500);
        clock->advance(400);
        // At 400 both values are written unchanged. The tick must still come at 500; a restarted
        // count would put it at 900.
        timer.SetInterval(500);
        timer.SetEnabled(true);
        clock->advance(100);
        QCOMPARE(ticks, (QList<qint64>{500}));
    }

    void aTickThatSetsItsIntervalWaitsThatLongForTheNext()
    {
        TTimer timer;
        timer.SetInterval(100);
        timer.OnTimer = [&](QObject*) {
            ticks.append(clock->now());
            // The new interval counts from the tick that sets it: 100, then 200 more is 300, 300
            // more is 600 and 400 more is 1000.
            timer.SetInterval(timer.Interval() + 100);
        };
        clock->advance(1000);
        QCOMPARE(ticks, (QList<qint64>{100, 300, 600, 1000}));
    }

    void sleepHandlesNoTickAndOverdueTimersFireOnce()
    {
        TTimer timer;
        record(timer);
        timer.SetInterval(100);
        // Three intervals pass during the sleep, yet advance(0) delivers a single tick at 350. The
        // next counts from there and comes at 450, not 400.
        clock->sleep(350);
        QVERIFY(ticks.isEmpty());
        clock->advance(0);
        clock->advance(100);
        QCOMPARE(ticks, (QList<qint64>{350, 450}));
    }

    void timersDueTogetherFireInArmingOrder()
    {
        TTimer a, b;
        QStringList order;
        a.SetInterval(200);
        b.SetInterval(100);
        a.OnTimer = [&](QObject*) { order << "a"; };
        b.OnTimer = [&](QObject*) { order << "b"; };
        // At 100 b ticks and is armed again for 200. a was armed for 200 back at 0, so it goes
        // first there, giving b, a, b.
        clock->advance(200);
        QCOMPARE(order, (QStringList{"b", "a", "b"}));
    }

    // A timer made before a test's clock, or outliving it, runs on the clock current at
    // its start: none keeps ticking on the real clock behind a test, none on a clock gone.
    void eachStartRunsOnTheClockCurrentThen()
    {
        // Removes the virtual clock before the timer is made, so it does not begin life on one.
        platform.reset();
        TTimer timer;
        timer.SetEnabled(false);
        platform.emplace();
        clock = &platform->clock;
        record(timer);
        timer.SetInterval(100);
        timer.SetEnabled(true);
        clock->advance(250);
        QCOMPARE(ticks, (QList<qint64>{100, 200}));

        platform.emplace(); // a new clock from 0; the old one goes while the timer runs on it
        clock = &platform->clock;
        // The timer was started on the clock now gone, so nothing may tick here. Switched off and
        // on at 1000 it joins the new clock and ticks at 1100.
        clock->advance(1000);
        QCOMPARE(ticks, (QList<qint64>{100, 200}));
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        clock->advance(100);
        QCOMPARE(ticks, (QList<qint64>{100, 200, 1100}));
    }

    void anErrorInATickReachesTheErrorBoxAndTheTimerGoesOn()
    {
        ModalScript& modals = platform->modals;
        int boxes = 0;
        // One scripted answer for each of the ticks at 100 and 200. The second is used only if the
        // timer survives the first error.
        for (int i = 0; i < 2; ++i)
            modals.then([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box);
                QCOMPARE(box->text(), QStringLiteral("boom"));
                QCOMPARE(box->icon(), QMessageBox::Critical);
                // Comes after the checks, which return on failure, so a wrong box also leaves the
                // count short.
                ++boxes;
            });
        TTimer timer;
        timer.SetInterval(100);
        timer.OnTimer = [](QObject*) { throw Exception(QStringLiteral("boom")); };
        clock->advance(200);
        QCOMPARE(boxes, 2);
        QVERIFY(modals.unexpected().isEmpty());
    }
};

SPARVIK_TEST_MAIN(TestTimer)
#include "test_timer.moc"
