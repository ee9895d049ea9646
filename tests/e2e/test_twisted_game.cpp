// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"

#include <QTest>

// A short Twisted game at its uneven pace, ended by pressing a lamp that is not the next one.
class TestTwistedGame : public EndToEndTest {
    Q_OBJECT

private slots:
    void aFewLampsThenAWrongOne()
    {
        QVERIFY(launchPastSplash());
        QVERIFY(player().chooseMode(2));
        QVERIFY(player().newGame());
        int last = -1;
        for (int presses = 0; presses < 4; ++presses)
            QVERIFY((last = player().pressNextLamp()) >= 0);
        // No lamp follows itself: pressing the last one again is always wrong.
        QVERIFY(player().press(last));
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Twisted"), QStringLiteral("Kiero")));
        QVERIFY(tableStartsWith(game().readFile(QStringLiteral("hitwis.kvx")), "Kiero|4"));
    }
};

QTEST_GUILESS_MAIN(TestTwistedGame)
#include "test_twisted_game.moc"
