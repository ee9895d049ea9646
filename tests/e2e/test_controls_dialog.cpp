// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"

#include <QTest>

// The controls dialog opened by F8: a lamp rebound to a digit, which then presses it.
class TestControlsDialog : public EndToEndTest {
    Q_OBJECT

    static const QString Caption;

private slots:
    void aLampReboundToADigitIsPressedByIt()
    {
        QVERIFY(launchPastSplash());
        QVERIFY(display().key(QStringLiteral("F8")));
        std::optional<XWindow> dialog = display().waitForFocusedWindow(Caption);
        QVERIFY(dialog);
        QCOMPARE(dialog->geometry.center(), screenCentre()); // the first time only
        // The focus starts on the radio group; the red lamp's box is next.
        QVERIFY(display().key(QStringLiteral("Tab")));
        QVERIFY(display().type(QStringLiteral("1")));
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().waitForWindowGone(Caption));

        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(display().key(QStringLiteral("F8")));
        QVERIFY(dialog = display().waitForFocusedWindow(Caption));
        QCOMPARE(dialog->geometry.topLeft(), mainWindow().window().geometry.topLeft() + QPoint(200, 40));
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().waitForWindowGone(Caption));
        QVERIFY(display().waitForFocusedWindow(MainCaption));

        // The first lamp after start-up is never red; two in three of the others are not.
        player().bind(0, QStringLiteral("1"));
        QVERIFY(player().newGame());
        int presses = 0;
        for (bool red = false; !red && presses < 40; ++presses) {
            const int lamp = player().pressNextLamp();
            QVERIFY(lamp >= 0);
            red = lamp == 0;
        }
        QVERIFY(display().key(QStringLiteral("z"))); // no longer bound: game over
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Speedy"), QStringLiteral("Ykkonen")));
        QVERIFY(
            tableStartsWith(game().readFile(QStringLiteral("hiscrs.kvx")), "Ykkonen|" + QByteArray::number(presses)));
    }
};

const QString TestControlsDialog::Caption = QStringLiteral("Ohjaimet");

QTEST_GUILESS_MAIN(TestControlsDialog)
#include "test_controls_dialog.moc"
