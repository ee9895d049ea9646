// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_bounds.h"
#include "support/test_main.h"

#include <QScreen>
#include <QWidget>

// Windows placed on the tests' 1280 x 1024 screen: a window that fits stays where it was
// put, one that would stand out is moved just enough, along each axis on its own.
class TestFormBounds : public QObject {
    Q_OBJECT

private slots:
    void aPlaceOffScreenMovesJustEnough_data()
    {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("fits") << QRect(205, 210, 612, 295) << QPoint(205, 210);
        // 668 + 612 = 1280 and 729 + 295 = 1024: lying exactly on the edges still counts as
        // fitting.
        QTest::newRow("touches the corner") << QRect(668, 729, 612, 295) << QPoint(668, 729);
        // The left may be at most 1280 - 612 = 668; the top fits and is kept.
        QTest::newRow("past the right edge") << QRect(900, 210, 612, 295) << QPoint(668, 210);
        QTest::newRow("past the bottom") << QRect(205, 800, 612, 295) << QPoint(205, 729);
        QTest::newRow("past the left and top") << QRect(-40, -7, 612, 295) << QPoint(0, 0);
        // Both axes are corrected: 1280 - 300 = 980 and 1024 - 200 = 824.
        QTest::newRow("past two edges") << QRect(1200, 1000, 300, 200) << QPoint(980, 824);
        // 1280 - 1400 would put the left at -120, but it stops at 0.
        QTest::newRow("wider than the screen") << QRect(300, 100, 1400, 295) << QPoint(0, 100);
    }

    void aPlaceOffScreenMovesJustEnough()
    {
        QFETCH(QRect, designed);
        QFETCH(QPoint, placed);
        QWidget window;
        // The places in the table hold only for this screen.
        QCOMPARE(window.screen()->availableGeometry(), QRect(0, 0, 1280, 1024));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Measured once the window is exposed. The designed sizes include the frame, so it is
        // taken off before the inner size is fixed.
        const QSize frame = window.frameGeometry().size() - window.size();
        window.setFixedSize(designed.size() - frame);
        setFormLeft(&window, designed.left());
        setFormTop(&window, designed.top());
        QCOMPARE(window.frameGeometry(), QRect(placed, designed.size()));
    }

    void aWindowThatGrowsPastAnEdgeMovesBack()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With the design frame equal to the real one, the sizes set below come out as outer
        // sizes.
        setDesignFrame(&window, window.frameGeometry().size() - window.size());
        setFormWidth(&window, 20);
        setFormHeight(&window, 10);
        setFormLeft(&window, 1000);
        setFormTop(&window, 900);
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(1000, 900));
        // 1000 + 612 and 900 + 295 pass the edges. No place is set again, so the size setters
        // themselves must move the window.
        setFormWidth(&window, 612);
        setFormHeight(&window, 295);
        QCOMPARE(window.frameGeometry(), QRect(668, 729, 612, 295));
    }
};

SPARVIK_TEST_MAIN(TestFormBounds)
#include "test_form_bounds.moc"
