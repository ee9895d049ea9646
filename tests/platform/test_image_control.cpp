// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_control.h"
#include "support/test_main.h"

#include <QPainter>

namespace {

// The format has no alpha channel, so these pictures are opaque and any transparency seen below
// comes from the control.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Exercises TImage through its surface, its picture and its click handler. The control and its
// surface can differ in size, so the tests look both at Canvas() and at what grab() renders.
class TestImageControl : public QObject {
    Q_OBJECT

private slots:
    void theSurfaceKeepsTheSizeItWasMadeWith()
    {
        TImage image;
        image.resize(100, 73);
        // The surface is 100 x 73 by now; the resize to 100 x 80 below must not change it.
        QCOMPARE(image.Canvas().size(), QSize(100, 73));
        image.resize(100, 80);
        // The temporary painter ends with this statement, so the drawing is finished before the
        // surface is read. Of the picture's 80 rows only 73 find room.
        QPainter(&image.Canvas()).drawImage(0, 0, solid({100, 80}, Qt::red));
        QCOMPARE(image.Canvas().size(), QSize(100, 73));

        const QImage shown = image.grab().toImage();
        QCOMPARE(shown.size(), QSize(100, 80));
        // Row 72 is the last one the surface covers; rows 73 to 79 belong to the control alone.
        QCOMPARE(shown.pixelColor(99, 72), QColor(Qt::red));
        QVERIFY(shown.pixelColor(0, 73) != QColor(Qt::red));
        QVERIFY(shown.pixelColor(99, 79) != QColor(Qt::red));
    }

    void aNewSurfaceIsWhite()
    {
        TImage image;
        image.resize(10, 10);
        QCOMPARE(image.Canvas().pixelColor(5, 5), QColor(Qt::white));
    }

    void aPictureWithAutoSizeSizesTheControlAndIsItsSurface()
    {
        TImage image;
        image.SetAutoSize(true);
        image.SetPicture(solid({30, 20}, Qt::blue));
        QCOMPARE(image.size(), QSize(30, 20));
        QCOMPARE(image.Canvas().size(), QSize(30, 20));
        QCOMPARE(image.grab().toImage().pixelColor(29, 19), QColor(Qt::blue));

        // AutoSize is not set on this one, so the 30 x 20 picture leaves it at 10 x 10.
        TImage fixed;
        fixed.resize(10, 10);
        fixed.SetPicture(solid({30, 20}, Qt::blue));
        QCOMPARE(fixed.size(), QSize(10, 10));
    }

    void transparentDrawingLeavesOutTheBottomLeftColour()
    {
        QWidget ground;
        ground.resize(40, 40);
        // Green is in neither part of the picture, so seeing it means the ground shows through.
        QPalette green = ground.palette();
        green.setColor(QPalette::Window, Qt::green);
        ground.setPalette(green);
        ground.setAutoFillBackground(true);

        QImage picture = solid({20, 20}, Qt::white);
        // Blue covers 5 to 14 on both axes. The bottom-left pixel (0, 19) stays white, which makes
        // white the colour to leave out.
        QPainter(&picture).fillRect(5, 5, 10, 10, Qt::blue);
        // The ground is the parent and deletes it.
        auto* image = new TImage(&ground);
        image->SetAutoSize(true);
        image->SetPicture(picture);

        // Without transparency the white margin is drawn like the rest, which shows that the green
        // below comes from SetTransparent().
        QCOMPARE(ground.grab().toImage().pixelColor(1, 1), QColor(Qt::white));
        image->SetTransparent(true);
        const QImage shown = ground.grab().toImage();
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::blue));
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::newRow("click") << "click" << 1;
        QTest::newRow("double click") << "double" << 1;
        QTest::newRow("released outside") << "dragged out" << 0;
        QTest::newRow("right button") << "right" << 0;
    }
    void clicks()
    {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        TImage image;
        image.resize(50, 50);
        int count = 0;
        QObject* sender = nullptr;
        image.OnClick = [&](QObject* s) {
            ++count;
            sender = s;
        };
        const QPoint inside(25, 25);
        if (gesture == "click") {
            QTest::mouseClick(&image, Qt::LeftButton, {}, inside);
        } else if (gesture == "double") {
            // As the system delivers it: the second press comes as the double click.
            QTest::mouseClick(&image, Qt::LeftButton, {}, inside);
            // The whole gesture has to end at one click, so this part must not add a second to the
            // one above.
            QTest::mouseDClick(&image, Qt::LeftButton, {}, inside);
            QTest::mouseRelease(&image, Qt::LeftButton, {}, inside);
        } else if (gesture == "dragged out") {
            QTest::mousePress(&image, Qt::LeftButton, {}, inside);
            // x = 60 lies outside the 50 pixel wide control, so the press inside is not completed
            // as a click.
            QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(60, 25));
        } else {
            QTest::mouseClick(&image, Qt::RightButton, {}, inside);
        }
        QCOMPARE(count, clicks);
        // Without a click the handler never ran and sender is still null.
        if (clicks)
            QCOMPARE(sender, &image);
    }
};

SPARVIK_TEST_MAIN(TestImageControl)
#include "test_image_control.moc"
