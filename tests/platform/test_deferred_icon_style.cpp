// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_icon_style.h"
#include "support/test_main.h"

#include <QStyleOption>

// The extension button's icon comes late but is the style's own; every other icon comes
// from the style at once.
class TestDeferredIconStyle : public QObject {
    Q_OBJECT

    DeferredIconStyle style;

    // Renders at a fixed 16 x 16 and a pixel ratio of 1.0, so that two icons can be compared pixel
    // by pixel.
    static QImage picture(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
    {
        return icon.pixmap(QSize(16, 16), 1.0, mode).toImage();
    }

private slots:
    void iconsAreTheStylesOwn_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("menu bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
        QTest::newRow("menu bar extension, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
        QTest::newRow("error box") << int(QStyle::SP_MessageBoxCritical) << Qt::LeftToRight;
    }
    void iconsAreTheStylesOwn()
    {
        QFETCH(int, icon);
        QFETCH(Qt::LayoutDirection, direction);
        QStyleOption option;
        option.direction = direction;
        const auto which = static_cast<QStyle::StandardPixmap>(icon);
        const QIcon given = style.standardIcon(which, &option);
        // Asked with the same option, so the layout direction bears on both icons alike.
        const QIcon own = style.baseStyle()->standardIcon(which, &option);
        // Two null images would compare equal, so the expected picture must exist for the
        // comparisons below to mean anything.
        QVERIFY(!picture(own).isNull());
        QCOMPARE(picture(given), picture(own));
        // An icon may look different in each mode, so a match in the normal one does not cover
        // this.
        QCOMPARE(picture(given, QIcon::Disabled), picture(own, QIcon::Disabled));
        // Asks the icon itself, which the pictures rendered at one fixed size say nothing about.
        QCOMPARE(given.availableSizes(), own.availableSizes());
    }
};

SPARVIK_TEST_MAIN(TestDeferredIconStyle)
#include "test_deferred_icon_style.moc"
