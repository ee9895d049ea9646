// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"
#include "support/test_main.h"
#include "system_colors.h"

#include <QImage>

// Checks the frame that a panel draws and the client area left inside it. Geometry is read from
// the client area itself, colours from a grabbed image of the panel. The painting test is driven
// by rows that list the expected colours from two opposite corners inwards, and it walks both
// lists in step. Each test builds a panel of its own, so no state passes between them.
class TestPanel : public QObject {
    Q_OBJECT

private slots:
    void aSingleBorderTakesOnePixelFromTheClientArea()
    {
        TPanel panel(nullptr);
        panel.resize(40, 20);
        panel.show();
        QCOMPARE(panel.clientArea()->geometry(), QRect(0, 0, 40, 20));
        panel.SetBorderStyle(TPanel::TBorderStyle::bsSingle);
        QCOMPARE(panel.clientArea()->geometry(), QRect(1, 1, 38, 18));
        // The border has to come off again on a later resize, not only when the style changes: 60
        // by 30 less one pixel on each side gives 58 by 28.
        panel.resize(60, 30);
        QCOMPARE(panel.clientArea()->geometry(), QRect(1, 1, 58, 28));
    }

    // Pixels along the diagonal from the top-left corner and from the bottom-right one, and
    // the two corners where the edge colours meet.
    void paintsBorderBevelsAndFace_data()
    {
        // clang-format off
        QTest::addColumn<int>("border");
        // The styles travel as int, which QTest can store as it is, and are cast back to their
        // enums in the test.
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::addColumn<QList<QColor>>("fromTopLeft");
        QTest::addColumn<QList<QColor>>("fromBottomRight");
        QTest::addColumn<QColor>("topRight");
        QTest::addColumn<QColor>("bottomLeft");
        const QColor light = Colors::clBtnHighlight();
        const QColor dark = Colors::clBtnShadow();
        const QColor face = Colors::clNavy;
        // A raised bevel is light along the top and left, dark along the bottom and right. The two
        // corners where the colours meet both go to the dark edge.
        QTest::newRow("outer raised") << int(TPanel::TBorderStyle::bsNone) << int(TPanel::TBevelCut::bvRaised) << int(TPanel::TBevelCut::bvNone)
                                      << QList<QColor>{light, face} << QList<QColor>{dark, face} << dark << dark;
        // Lowering swaps the colours, so the shared corners turn light. The outer bevel is pixel
        // 0, the inner one pixel 1, and the face starts at pixel 2.
        QTest::newRow("outer lowered, inner raised")
            << int(TPanel::TBorderStyle::bsNone) << int(TPanel::TBevelCut::bvLowered) << int(TPanel::TBevelCut::bvRaised)
            << QList<QColor>{dark, light, face} << QList<QColor>{light, dark, face} << light << light;
        // The border is the outermost pixel and pushes the rest one inwards: black at 0, outer
        // bevel at 1, inner at 2, face at 3.
        QTest::newRow("border, outer raised, inner lowered")
            << int(TPanel::TBorderStyle::bsSingle) << int(TPanel::TBevelCut::bvRaised) << int(TPanel::TBevelCut::bvLowered)
            << QList<QColor>{Colors::clBlack, light, dark, face} << QList<QColor>{Colors::clBlack, dark, light, face}
            << Colors::clBlack << Colors::clBlack;
        QTest::newRow("flat") << int(TPanel::TBorderStyle::bsNone) << int(TPanel::TBevelCut::bvNone) << int(TPanel::TBevelCut::bvNone)
                              << QList<QColor>{face} << QList<QColor>{face} << face << face;
        // clang-format on
    }
    void paintsBorderBevelsAndFace()
    {
        QFETCH(int, border);
        QFETCH(int, outer);
        QFETCH(int, inner);
        QFETCH(QList<QColor>, fromTopLeft);
        QFETCH(QList<QColor>, fromBottomRight);
        QFETCH(QColor, topRight);
        QFETCH(QColor, bottomLeft);
        TPanel panel(nullptr);
        panel.resize(20, 10);
        panel.SetBorderStyle(TPanel::TBorderStyle(border));
        panel.SetBevelOuter(TPanel::TBevelCut(outer));
        panel.SetBevelInner(TPanel::TBevelCut(inner));
        panel.SetColor(Colors::clNavy);
        const QImage image = panel.grab().toImage();
        // The first list sets the count for both, so a row's two lists must have the same length.
        // The offsets 19 and 9 are the last column and row of the 20 by 10 panel, which holds at a
        // device pixel ratio of 1.
        for (int i = 0; i < fromTopLeft.size(); ++i) {
            QCOMPARE(image.pixel(i, i), fromTopLeft[i].rgb());
            QCOMPARE(image.pixel(19 - i, 9 - i), fromBottomRight[i].rgb());
        }
        QCOMPARE(image.pixel(19, 0), topRight.rgb());
        QCOMPARE(image.pixel(0, 9), bottomLeft.rgb());
    }
};

SPARVIK_TEST_MAIN(TestPanel)
#include "test_panel.moc"
