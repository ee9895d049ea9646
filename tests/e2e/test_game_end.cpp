// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The end of a game at the keyboard: a record offered against the played mode's own table
// after another mode's hall of fame was shown, and a game that ends although its table is
// damaged.
class TestGameEnd : public EndToEndTest {
    Q_OBJECT

    bool writeTable(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(game().dataFolder()).filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    static QByteArray tableOf(int score, const QByteArray& lastRow = {})
    {
        QByteArray table;
        for (int row = 1; row <= 10; ++row)
            table += row == 10 && !lastRow.isEmpty() ? lastRow + "\r\n" : "Kim|" + QByteArray::number(score) + "\r\n";
        return table;
    }

private slots:
    void aRecordAfterAnotherModesHallOfFameIsOffered()
    {
        QVERIFY(launchPastSplash());
        const QByteArray twisted = tableOf(50);
        QVERIFY(writeTable(QStringLiteral("hitwis.kvx"), twisted));
        QVERIFY(player().chooseMode(2));
        QVERIFY(player().menuCommand(QStringLiteral("p"), QStringLiteral("t"))); // "Peli", "Top 10"
        QVERIFY(player().see(QStringLiteral("Hall of Fame - Twisted")));
        QVERIFY(display().key(QStringLiteral("Escape")));
        QVERIFY(display().waitForWindowGone(QStringLiteral("Hall of Fame - Twisted")));

        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(player().chooseMode(1));
        QVERIFY(player().newGame());
        QVERIFY(player().pressAll(player().watchShowing()));
        QVERIFY(display().key(QStringLiteral("q"))); // during the next showing: game over
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Memory"), QStringLiteral("Bo")));
        QVERIFY(tableStartsWith(game().readFile(QStringLiteral("himemo.kvx")), "Bo|1"));
        QCOMPARE(game().readFile(QStringLiteral("hitwis.kvx")), twisted);
    }

    void aGameEndsAlthoughItsTableIsDamaged()
    {
        QVERIFY(launchPastSplash());
        const QByteArray damaged = tableOf(9, "J|abc");
        QVERIFY(writeTable(QStringLiteral("hiscrs.kvx"), damaged));
        for (int game = 0; game < 2; ++game) {
            QVERIFY(display().waitForFocusedWindow(MainCaption));
            QVERIFY(player().newGame()); // F2, at once after the last game
            QVERIFY(player().pressNextLamp() >= 0);
            QVERIFY(display().key(QStringLiteral("q")));
            QVERIFY(player().dismissGameOver());
            // The table's error, once; then the game is over: the lamps dark, the commands back.
            QVERIFY(player().see(QStringLiteral("Sparvik")));
            QVERIFY(display().key(QStringLiteral("Return")));
            QVERIFY(display().waitForWindowGone(QStringLiteral("Sparvik")));
            QVERIFY(mainWindow().litLamps().isEmpty());
        }
        QCOMPARE(this->game().readFile(QStringLiteral("hiscrs.kvx")), damaged);
    }
};

QTEST_GUILESS_MAIN(TestGameEnd)
#include "test_game_end.moc"
