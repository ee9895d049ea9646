// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_list.h"
#include "support/test_main.h"

#include <QPainter>

// Fills a TImageList with bitmaps and looks at what Draw() leaves on a small white target. Add()
// returns the index that Draw() later takes, and each test calls SetSize() first, since bitmaps
// are cut to that size.
class TestImageList : public QObject {
    Q_OBJECT

    static QImage drawn(const TImageList& list, int index)
    {
        // A 2 x 2 entry drawn at (1, 1) covers pixels 1 and 2 on both axes, which leaves a white
        // rim where any overrun would show.
        QImage target(4, 4, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        list.Draw(painter, 1, 1, index);
        return target;
    }

private slots:
    void keepsCopiesCutToItsSize()
    {
        TImageList list;
        list.SetSize(2, 2);
        QImage bitmap(3, 3, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        QCOMPARE(list.Add(bitmap), 0);
        bitmap.fill(Qt::blue);
        QCOMPARE(list.Add(bitmap), 1);
        bitmap.fill(Qt::green); // the list holds its own copies
        QCOMPARE(list.Count(), 2);

        const QImage first = drawn(list, 0);
        QCOMPARE(first.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(first.pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(first.pixelColor(3, 3), QColor(Qt::white)); // cut at 2 x 2
        QCOMPARE(drawn(list, 1).pixelColor(1, 1), QColor(Qt::blue));
    }

    void anIndexNotInTheListDrawsNothing()
    {
        TImageList list;
        list.SetSize(2, 2);
        QImage bitmap(2, 2, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        list.Add(bitmap);
        // One before the first entry and one past the last, as the list holds only index 0.
        for (int index : {-1, 1})
            QCOMPARE(drawn(list, index).pixelColor(1, 1), QColor(Qt::white));
        list.Clear();
        QCOMPARE(list.Count(), 0);
        // Index 0 was valid until Clear().
        QCOMPARE(drawn(list, 0).pixelColor(1, 1), QColor(Qt::white));
    }
};

SPARVIK_TEST_MAIN(TestImageList)
#include "test_image_list.moc"
