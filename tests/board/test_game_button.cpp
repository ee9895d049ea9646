// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_resources.h"
#include "exception.h"
#include "game_button.h"
#include "support/paint_counter.h"
#include "support/test_main.h"

#include <QScreen>

namespace {

// Checks a single lamp by comparing its pixels with the bitmap resources it is drawn from. The
// colour selects a pair of pictures, lit and dark, and the on/off state selects one of the two.
// Pixels are taken in two ways: grab paints the lamp afresh, while the screen grab holds what has
// been painted already and so tells an immediate repaint from a pending one.
QImage shown(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The default of 80 rows is the full picture. A smaller number keeps the top rows, which is what a
// lamp with a lower surface shows.
QImage bitmap(const char* name, int rows = 80)
{
    return loadBitmapResource(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32).copy(0, 0, 100, rows);
}

// What the screen holds for a window right now, without handling any event first.
QImage onScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestGameButton : public QObject {
    Q_OBJECT

private slots:
    void aNewLampIsRedDarkAndSizedToItsPictures()
    {
        TPeliNappi lamp(nullptr);
        QCOMPARE(lamp.Vari(), TVari::Red);
        QVERIFY(!lamp.OnOff());
        QCOMPARE(lamp.size(), QSize(100, 80));
        QCOMPARE(shown(lamp), bitmap("RD"));
        lamp.SetOnOff(true);
        QCOMPARE(shown(lamp), bitmap("RL"));
    }

    void colours_data()
    {
        // clang-format off
        QTest::addColumn<TVari>("vari");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("dark");
        QTest::newRow("red") << TVari::Red << "RL" << "RD";
        QTest::newRow("blue") << TVari::Blue << "BL" << "BD";
        QTest::newRow("green") << TVari::Green << "GL" << "GD";
        QTest::newRow("yellow") << TVari::Yellow << "YL" << "YD";
        // clang-format on
    }
    void colours()
    {
        QFETCH(TVari, vari);
        QFETCH(QString, lit);
        QFETCH(QString, dark);
        TPeliNappi lamp(nullptr, vari);
        QCOMPARE(lamp.Vari(), vari);
        QCOMPARE(shown(lamp), bitmap(qPrintable(dark)));
        lamp.SetOnOff(true);
        QCOMPARE(shown(lamp), bitmap(qPrintable(lit)));
    }

    void onlyAnotherColourReloadsAndResizes()
    {
        TPeliNappi lamp(nullptr);
        // The height of 73 marks whether pictures were loaded again: setting the present colour
        // must leave it alone, while a new colour loads its own pair and takes their 80 rows.
        lamp.resize(100, 73);
        lamp.SetVari(TVari::Red);
        QCOMPARE(lamp.size(), QSize(100, 73));
        lamp.SetVari(TVari::Blue);
        QCOMPARE(lamp.Vari(), TVari::Blue);
        QCOMPARE(lamp.size(), QSize(100, 80));
    }

    void aSurfaceMadeAt73RowsShowsTheTopOfThePictures()
    {
        TPeliNappi lamp(nullptr);
        lamp.resize(100, 73);
        // The surface takes the lamp's size here and keeps its 73 rows when the new colour makes
        // the lamp 80 high. Without this paint it would be made later, at the larger size. The
        // comparisons stop at row 73, as the surface reaches no further.
        shown(lamp); // the first paint makes the surface
        lamp.SetVari(TVari::Green);
        lamp.SetOnOff(true);
        QCOMPARE(lamp.size(), QSize(100, 80));
        QCOMPARE(lamp.Canvas().size(), QSize(100, 73));
        QCOMPARE(shown(lamp).copy(0, 0, 100, 73), bitmap("GL", 73));
        QCOMPARE(lamp.Canvas().convertToFormat(QImage::Format_RGB32), bitmap("GL", 73));
    }

    void aMissingBitmapIsReportedByName_data()
    {
        // clang-format off
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("message");
        // One name of the pair is bad in each row, and the message must repeat that name as it was
        // given, capitals included.
        QTest::newRow("lit") << "xl" << "rd" << "Resource xl not found";
        QTest::newRow("dark") << "rl" << "Xd" << "Resource Xd not found";
        // clang-format on
    }
    void aMissingBitmapIsReportedByName()
    {
        QFETCH(QString, lit);
        QFETCH(QString, dark);
        QFETCH(QString, message);
        TPeliNappi lamp(nullptr);
        try {
            lamp.LoadBitmaps(lit, dark);
            QFAIL("no error");
        } catch (const EResNotFound& e) {
            QCOMPARE(e.Message(), message);
        }
        // A failed load must not disturb the size taken from the pictures loaded before.
        QCOMPARE(lamp.size(), QSize(100, 80));
    }

    void switchingIsOnScreenWhenTheCallReturns()
    {
        TPeliNappi lamp(nullptr, TVari::Yellow);
        lamp.show();
        QCoreApplication::processEvents();
        // Counting starts once the events of showing the lamp have been handled, so those paints
        // are left out. No events are processed from here on, so a count of 1 means that SetOnOff
        // painted before it returned and did not merely ask for a later paint.
        PaintCounter counter(&lamp);

        lamp.SetOnOff(true);
        QCOMPARE(counter.count, 1);
        QCOMPARE(onScreen(lamp), bitmap("YL"));
        lamp.SetOnOff(true); // the same state paints again
        QCOMPARE(counter.count, 2);
        lamp.SetOnOff(false);
        QCOMPARE(onScreen(lamp), bitmap("YD"));
    }
};

SPARVIK_TEST_MAIN(TestGameButton)
#include "test_game_button.moc"
