#include "end_to_end_test.h"

#include <QTest>

// A whole Speedy game at the keyboard, from the first lamp to the record in the mode's file.
class TestSpeedyGame : public EndToEndTest {
    Q_OBJECT

private slots:
    void aGameByKeysEndsInTheHallOfFameAndTheFile()
    {
        QVERIFY(launchPastSplash());
        QVERIFY(player().newGame());
        for (int presses = 0; presses < 6; ++presses)
            QVERIFY(player().pressNextLamp() >= 0);
        QVERIFY(display().key(QStringLiteral("q"))); // bound to no lamp: game over
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Speedy"), QStringLiteral("Väinö Ääninen")));
        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(player().menuCommand(QStringLiteral("p"), QStringLiteral("l"))); // "Peli", "Lopeta"
        QVERIFY(game().waitForExit(20000));
        // The tables are single-byte Windows-1252.
        QVERIFY(tableStartsWith(game().readFile(QStringLiteral("hiscrs.kvx")),
                                QByteArray("V\xE4in\xF6 \xC4\xE4ninen|6")));
    }
};

QTEST_GUILESS_MAIN(TestSpeedyGame)
#include "test_speedy_game.moc"
