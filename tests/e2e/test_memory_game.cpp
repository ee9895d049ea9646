// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"
#include "wait_until.h"

#include <QTest>

// A Memory game read from the screen: each showing watched to its end, then repeated by keys.
class TestMemoryGame : public EndToEndTest {
    Q_OBJECT

    QImage levelNumber() { return display().grab(mainWindow().levelNumber()); }

private slots:
    void threeLevelsRepeatedFromTheScreen()
    {
        QVERIFY(launchPastSplash());
        QFile firstRun(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun/hiscrs.kvx"));
        QVERIFY(firstRun.open(QIODevice::ReadOnly));
        const QRect labels = mainWindow().levelLabels();
        QCOMPARE(limePixels(display().grab(labels)), 0); // hidden outside Memory
        QVERIFY(player().chooseMode(1));
        // The labels are painted some time after the mode is chosen, so their lime is waited for.
        // It also keeps the level number grabbed next from being taken off a board that still
        // hides it.
        QVERIFY(waitUntil([&] { return limePixels(display().grab(labels)) > 500; }, XDisplay::Patience));
        const QImage levelOne = levelNumber();

        QVERIFY(player().newGame());
        QList<QImage> numbers;
        // Level n shows n lamps, repeated in the order watched. Three levels make 1 + 2 + 3 = 6
        // right presses, the score in the record checked at the end.
        for (int level = 1; level <= 3; ++level) {
            const QList<int> shown = player().watchShowing();
            QCOMPARE(shown.size(), level);
            // Grabbed before the presses, because repeating the whole showing moves the game on to
            // the next level.
            numbers.append(levelNumber());
            QVERIFY(player().pressAll(shown));
        }
        QCOMPARE(numbers[0], levelOne);
        QVERIFY(numbers[1] != numbers[0] && numbers[2] != numbers[1] && numbers[2] != numbers[0]);

        QVERIFY(display().key(QStringLiteral("q"))); // during the next showing: game over
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Memory"), QStringLiteral("Muistaja")));
        QCOMPARE(levelNumber(), levelOne);
        QVERIFY(tableStartsWith(game().readFile(QStringLiteral("himemo.kvx")), "Muistaja|6"));
        // The Speedy table still holds its first-run bytes: the record went to the played mode's
        // file and not to this one.
        QCOMPARE(game().readFile(QStringLiteral("hiscrs.kvx")), firstRun.readAll());
    }
};

QTEST_GUILESS_MAIN(TestMemoryGame)
#include "test_memory_game.moc"
