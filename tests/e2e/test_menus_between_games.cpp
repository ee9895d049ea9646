// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"

#include <QTest>

// The about box and the hall of fame opened from the menu by keys between games, and the
// program closed from the menu.
class TestMenusBetweenGames : public EndToEndTest {
    Q_OBJECT

    static const QString AboutCaption;

    QPoint mainTopLeft() const { return mainWindow().window().geometry.topLeft(); }

private slots:
    // Both openings happen in one run of the program, because the place of the box depends on
    // whether it has been opened before in that run.
    void theAboutBoxOpensCentredFirstThenBesideTheMainWindow()
    {
        QVERIFY(launchPastSplash());
        QVERIFY(player().menuCommand(QStringLiteral("o"), QStringLiteral("t"))); // "Ohje", "Tietoja..."
        std::optional<XWindow> about = display().waitForFocusedWindow(AboutCaption);
        QVERIFY(about);
        QCOMPARE(about->geometry.size(), QSize(314, 277));
        // QRect::center() rounds down on an even width: the centre of a box 314 wide lies 156
        // pixels right of its left edge.
        QCOMPARE(about->geometry.center(), screenCentre());
        QVERIFY(
            showsPicture(QRect(about->geometry.topLeft() + QPoint(112, 12), QSize(85, 25)), QStringLiteral("LOGO")));
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().waitForWindowGone(AboutCaption));

        // Keys go to the focused window, so the menu letters wait until the closed box has given
        // the focus back.
        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(player().menuCommand(QStringLiteral("o"), QStringLiteral("t")));
        // The assignment is meant: it replaces the first box's geometry with the second's, and an
        // empty result ends the test before it is dereferenced.
        QVERIFY(about = display().waitForFocusedWindow(AboutCaption));
        QCOMPARE(about->geometry.topLeft(), mainTopLeft() + QPoint(200, 20));
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().waitForWindowGone(AboutCaption));
    }

    // Each row pairs one mode with one closing key, so three runs cover three modes and three
    // keys, but not every combination of them.
    void theHallOfFameShowsTheSelectedModeAndAKeyClosesIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("closingKey");
        QTest::newRow("Speedy") << 0 << QStringLiteral("Hall of Fame - Speedy") << QStringLiteral("Escape");
        QTest::newRow("Memory") << 1 << QStringLiteral("Hall of Fame - Memory") << QStringLiteral("space");
        QTest::newRow("Twisted") << 2 << QStringLiteral("Hall of Fame - Twisted") << QStringLiteral("Return");
    }

    void theHallOfFameShowsTheSelectedModeAndAKeyClosesIt()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, closingKey);
        QVERIFY(launchPastSplash());
        QVERIFY(player().chooseMode(mode));
        QVERIFY(player().menuCommand(QStringLiteral("p"), QStringLiteral("t"))); // "Peli", "Top 10"
        const std::optional<XWindow> hall = display().waitForFocusedWindow(caption);
        QVERIFY(hall);
        QVERIFY(player().see(caption));
        // Measured from the main window, wherever that stands: with its corner at 100,50 the hall
        // of fame belongs at 300,60.
        QCOMPARE(hall->geometry, QRect(mainTopLeft() + QPoint(200, 10), QSize(243, 318)));
        QVERIFY(
            showsPicture(QRect(hall->geometry.topLeft() + QPoint(8, 8), QSize(226, 34)), QStringLiteral("HALLOFFAME")));
        // No score to enter: the first key closes the window.
        QVERIFY(display().key(closingKey));
        QVERIFY(display().waitForWindowGone(caption));

        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(player().menuCommand(QStringLiteral("p"), QStringLiteral("l"))); // "Peli", "Lopeta"
        // Each row launches its own game, so the menu's exit command is tried after every mode and
        // closing key.
        QVERIFY(game().waitForExit(20000));
    }
};

// Defined outside the class, since a static QString member that is not inline cannot get its value
// inside it.
const QString TestMenusBetweenGames::AboutCaption = QStringLiteral("Tietoja Sparvikista");

QTEST_GUILESS_MAIN(TestMenusBetweenGames)
#include "test_menus_between_games.moc"
