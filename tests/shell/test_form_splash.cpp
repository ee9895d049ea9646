// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_bounds.h"
#include "form_splash.h"
#include "image_control.h"
#include "support/test_main.h"
#include "support/test_platform.h"
#include "timer.h"

#include <QPointer>

class TestFormSplash : public QObject {
    Q_OBJECT

    std::optional<TestPlatform> platform;
    VirtualClock* clock = nullptr;
    QWidget* mainWindow = nullptr;
    TFormSplash* splash = nullptr;

    static QRect outer(const QWidget* w) { return w->frameGeometry(); }

    // A speck at 395, 270 (outer frame), inside the splash's area so that it is not seen.
    void verifyParked()
    {
        QCOMPARE(QPoint(formLeft(mainWindow), formTop(mainWindow)), QPoint(395, 270));
        QVERIFY(mainWindow->width() <= 20 && mainWindow->height() <= 10);
        QVERIFY(outer(splash).contains(outer(mainWindow)));
    }

private slots:
    void init()
    {
        platform.emplace();
        clock = &platform->clock;
        // The main window as it leaves its own creation: a sliver, its design frame told.
        mainWindow = new QWidget;
        setDesignFrame(mainWindow, QSize(9, 48));
        setFormLeft(mainWindow, 395);
        setFormTop(mainWindow, 262);
        setFormHeight(mainWindow, 10);
        setFormWidth(mainWindow, 20);
        splash = new TFormSplash(mainWindow);
        mainWindow->show(); // as the event loop does, after the splash
    }
    void cleanup()
    {
        delete splash;
        delete mainWindow;
        platform.reset();
    }

    void showsItselfOverTheParkedMainWindow()
    {
        QVERIFY(splash->isVisible());
        QCOMPARE(outer(splash), QRect(391, 266, 266, 175));
        const Qt::WindowFlags flags = splash->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(splash->cursor().shape(), Qt::BusyCursor);
        // The picture is cut by the window: its last two columns and last row are not seen.
        QCOMPARE(splash->Image1->geometry(), QRect(0, 0, 268, 176));
        QCOMPARE(splash->Image1->Canvas().size(), QSize(268, 176));

        verifyParked();
        QCOMPARE(splash->Timer1->Interval(), 2500);
        QVERIFY(splash->Timer1->Enabled());
    }

    void afterTwoAndAHalfSecondsTheMainWindowTakesItsPlaceAndTheSplashIsGone()
    {
        clock->advance(2499);
        QVERIFY(splash->isVisible());
        verifyParked();

        clock->advance(1);
        QVERIFY(!splash->isVisible());
        QVERIFY(!splash->Timer1->Enabled());
        // 612 x 295 outside, which leaves the designed client area whatever frame is drawn.
        QCOMPARE(formLeft(mainWindow), 205);
        QCOMPARE(formTop(mainWindow), 210);
        QCOMPARE(mainWindow->size(), QSize(603, 247));
    }

    void itFiresOnceAndNeverShowsAgain()
    {
        QPointer<TFormSplash> alive(splash);
        clock->advance(2500);
        setFormLeft(mainWindow, 10);
        setFormTop(mainWindow, 20);
        clock->advance(60000);
        QVERIFY(alive); // hidden, not destroyed
        QVERIFY(!splash->isVisible());
        QCOMPARE(QPoint(formLeft(mainWindow), formTop(mainWindow)), QPoint(10, 20));
        mainWindow->hide();
        mainWindow->show();
        QVERIFY(!splash->isVisible());
    }

    void clickingItDoesNothing()
    {
        for (QPoint at : {QPoint(133, 87), QPoint(3, 3)}) {
            QTest::mouseClick(splash, Qt::LeftButton, {}, at);
            QTest::mouseDClick(splash->Image1, Qt::LeftButton, {}, at);
        }
        QVERIFY(splash->isVisible());
        clock->advance(2499);
        QVERIFY(splash->isVisible());
        verifyParked();
        clock->advance(1);
        QVERIFY(!splash->isVisible());
    }
};

SPARVIK_TEST_MAIN(TestFormSplash)
#include "test_form_splash.moc"
