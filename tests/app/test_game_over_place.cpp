// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_over_place.h"

#include <QTest>

// Where the game-over box goes on screens with more and less room around the main window.
class TestGameOverPlace : public QObject {
    Q_OBJECT

private slots:
    void theBoxLeavesWhatThePlayerReadsAndTheLampsInSight_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("window"); // the main window's top-left corner, 612 x 295
        QTest::addColumn<int>("height"); // of the box, 290 wide
        QTest::addColumn<QPoint>("place");
        // The board: 510 x 116 at 96, 172 in the window, its middle 254 right of its left edge.
        // clang-format off
        QTest::newRow("below the window") << QRect(0, 0, 1024, 768) << QPoint(205, 210) << 100 << QPoint(410, 505);
        QTest::newRow("on a screen of its own") << QRect(1024, 0, 1024, 768) << QPoint(1229, 210) << 100 << QPoint(1434, 505);
        QTest::newRow("at the screen's foot: above") << QRect(0, 0, 1024, 768) << QPoint(205, 473) << 100 << QPoint(410, 373);
        QTest::newRow("no room above or below: right") << QRect(0, 0, 1024, 300) << QPoint(0, 5) << 100 << QPoint(612, 177);
        QTest::newRow("room on the left only") << QRect(0, 0, 1000, 300) << QPoint(388, 5) << 100 << QPoint(98, 177);
        QTest::newRow("room nowhere: over least of the board") << QRect(0, 0, 640, 300) << QPoint(14, 5) << 100 << QPoint(0, 177);
        QTest::newRow("too tall for the screen's foot: over least of what is read") << QRect(0, 0, 640, 300) << QPoint(14, 5) << 160 << QPoint(0, 140);
        // clang-format on
    }
    void theBoxLeavesWhatThePlayerReadsAndTheLampsInSight()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, window);
        QFETCH(int, height);
        QFETCH(QPoint, place);
        const QRect frame(window, QSize(612, 295));
        const QRect board(window + QPoint(96, 172), QSize(510, 116));
        QCOMPARE(gameOverPlace(QSize(290, height), frame, board, screen), place);
    }
};

QTEST_APPLESS_MAIN(TestGameOverPlace)
#include "test_game_over_place.moc"
