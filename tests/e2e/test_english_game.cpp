#include "end_to_end_test.h"

#include <QFile>
#include <QTest>

// The game on an English desktop: played by keys into the hall of fame, its menus answering
// to their English letters, and its table file written exactly as a Finnish game writes it.
class TestEnglishGame : public EndToEndTest {
    Q_OBJECT

private slots:
    void aRecordInEnglishLandsInTheSameFile()
    {
        QVERIFY(launchPastSplash(QStringLiteral("en_GB")));
        QVERIFY(player().newGame());
        for (int presses = 0; presses < 6; ++presses)
            QVERIFY(player().pressNextLamp() >= 0);
        QVERIFY(display().key(QStringLiteral("q"))); // bound to no lamp: game over
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Speedy"), QStringLiteral("Väinö Ääninen")));
        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(player().menuCommand(QStringLiteral("g"), QStringLiteral("x"))); // "Game", "Exit"
        QVERIFY(game().waitForExit(20000));

        // The record on top of the first-run table, whose tenth row falls off: Windows-1252,
        // CR LF, as in Finnish.
        QFile firstRun(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun/hiscrs.kvx"));
        QVERIFY(firstRun.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = firstRun.readAll().split('\n'); // ten rows, then the empty rest
        lines.prepend("V\xE4in\xF6 \xC4\xE4ninen|6\r");
        lines.remove(10);
        QCOMPARE(game().readFile(QStringLiteral("hiscrs.kvx")), lines.join('\n'));
    }
};

QTEST_GUILESS_MAIN(TestEnglishGame)
#include "test_english_game.moc"
