// SPDX-License-Identifier: GPL-3.0-or-later
#include "round_arithmetic.h"

#include <QTest>

// The rounds' arithmetic alone, tick by tick from a game's start; no window, no clock.
class TestRoundArithmetic : public QObject {
    Q_OBJECT

    // The interval that tick n sets in a Speedy game started at 600 ms.
    static int speedyAfter(int ticks)
    {
        // Each interval depends on the one before it, so the game is replayed from its start; zero
        // ticks return 600 itself.
        int interval = 600;
        for (int n = 0; n < ticks; ++n)
            interval = speedyInterval(interval);
        return interval;
    }

    // The spread that tick n draws from in a Twisted game.
    static int twistRangeAt(int tick)
    {
        int range = TwistRangeStart;
        // Counting starts at 1 because the first tick draws from the whole starting spread: tick 1
        // narrows it zero times, tick 45 narrows it 44 times.
        for (int n = 1; n < tick; ++n)
            range = narrowedTwistRange(range);
        return range;
    }

private slots:
    void speedyQuickensBy8To340ThenBy2To0_data()
    {
        // clang-format off
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("interval");
        QTest::newRow("tick 1") << 1 << 592;
        QTest::newRow("tick 32") << 32 << 344;
        // The step depends on the interval before it: 344 is still above 340, so it loses 8 and
        // lands on 336, and from there each tick takes 2.
        QTest::newRow("tick 33") << 33 << 336;
        QTest::newRow("tick 34") << 34 << 334;
        // From 336 at tick 33, 167 steps of 2 take away 334 and leave 2; one more tick reaches 0.
        QTest::newRow("tick 200") << 200 << 2;
        QTest::newRow("tick 201") << 201 << 0;
        // clang-format on
    }
    void speedyQuickensBy8To340ThenBy2To0()
    {
        QFETCH(int, tick);
        QFETCH(int, interval);
        QCOMPARE(speedyAfter(tick), interval);
    }

    void twistedDrawsFromANarrowingSpreadAbove290_data()
    {
        // clang-format off
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("tick 1") << 1 << 290 << 649;
        QTest::newRow("tick 2") << 2 << 290 << 641;
        // 43 narrowings by 8 turn the first 360 values into 16, so 290 to 305; the next leaves 8,
        // and tick 1000 shows that the spread stays there.
        QTest::newRow("tick 44") << 44 << 290 << 305;
        QTest::newRow("tick 45") << 45 << 290 << 297;
        QTest::newRow("tick 1000") << 1000 << 290 << 297;
        // clang-format on
    }
    void twistedDrawsFromANarrowingSpreadAbove290()
    {
        QFETCH(int, tick);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const int range = twistRangeAt(tick);
        // A draw counts from zero, so 0 and range - 1 are the two ends of the spread.
        QCOMPARE(twistedInterval(0), lowest);
        QCOMPARE(twistedInterval(range - 1), highest);
    }

    void memoryLevelsEndAtTheTriangularScoresUpToLevel14_data()
    {
        // clang-format off
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("level");
        QTest::newRow("no press") << 0 << 0;
        QTest::newRow("level 1") << 1 << 1;
        QTest::newRow("within level 2") << 2 << 0;
        QTest::newRow("level 2") << 3 << 2;
        QTest::newRow("level 11") << 66 << 11;
        QTest::newRow("level 14") << 105 << 14;
        // 120 is 15 * 16 / 2, the next triangular score after 105, yet it gives 0, the same answer
        // as a score inside a level.
        QTest::newRow("level 15 is not followed") << 120 << 0;
        QTest::newRow("within level 16") << 130 << 0;
        // clang-format on
    }
    void memoryLevelsEndAtTheTriangularScoresUpToLevel14()
    {
        QFETCH(int, score);
        QFETCH(int, level);
        QCOMPARE(levelCompletedAt(score), level);
    }
};

QTEST_APPLESS_MAIN(TestRoundArithmetic)
#include "test_round_arithmetic.moc"
