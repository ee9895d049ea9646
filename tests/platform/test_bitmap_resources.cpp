// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_resources.h"
#include "exception.h"
#include "support/test_main.h"

namespace {

// The mean difference of two pictures of one size, per colour channel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int row = 0; row < a.height(); ++row) {
        for (int column = 0; column < a.width(); ++column) {
            const QRgb p = a.pixel(column, row), q = b.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // A lamp of 100 by 80 has 24 000 channel values. If red alone differs by 24 in each pixel, the
    // sum is 192 000 and the mean 8.
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

// Loads bitmaps by name at several pixel ratios, both directly and through BitmapResource, which
// tells the size before the picture is asked for. Both must agree on the size, the density and the
// error for an unknown name.
class TestBitmapResources : public QObject {
    Q_OBJECT

private slots:
    void everyBitmapComesInTwoDensities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* lamp : {"RL", "RD", "BL", "BD", "GL", "GD", "YL", "YD"})
            QTest::newRow(lamp) << lamp << QSize(100, 80);
        QTest::newRow("background") << "BACKGROUND" << QSize(255, 128);
        QTest::newRow("logo") << "LOGO" << QSize(85, 25);
        QTest::newRow("splash") << "SPLASH" << QSize(268, 176);
        QTest::newRow("hall of fame") << "HALLOFFAME" << QSize(226, 34);
    }
    void everyBitmapComesInTwoDensities()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The name goes in lower case here and in capitals below, so the look-up must not mind the
        // case.
        const QImage single = loadBitmapResource(name.toLower(), 1);
        QCOMPARE(single.size(), size);
        QCOMPARE(single.devicePixelRatio(), 1.0);

        // Any denser screen gets the picture drawn at twice the size, at its logical size.
        for (qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            // There is no step between the two: at 1.25 a lamp comes as 200 by 160 pixels with
            // ratio 2, not as 125 by 100.
            const QImage dense = loadBitmapResource(name, ratio);
            QCOMPARE(dense.size(), size * 2);
            QCOMPARE(dense.devicePixelRatio(), 2.0);
            QCOMPARE(dense.deviceIndependentSize(), QSizeF(size));
            // Known from the header alone, before the pixels are decoded.
            QCOMPARE(BitmapResource(name, ratio).size(), size);
        }
        const BitmapResource lazy(name, 1);
        QCOMPARE(lazy.size(), size);
        QCOMPARE(lazy.image(), single);
        // The same drawing: halved, it comes close to the ordinary picture.
        const QImage halved = loadBitmapResource(name, 2)
                                  .convertToFormat(QImage::Format_RGB32)
                                  .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Smoothing never gives exactly the single picture, so a mean below 8 of 255 is let
        // through; a different drawing should lie well above it.
        QVERIFY2(meanDifference(halved, single) < 8, qPrintable(QString::number(meanDifference(halved, single))));
    }

    void theApplicationsScreenChoosesTheDensity()
    {
        const QImage logo = loadBitmapResource(QStringLiteral("logo"));
        // Called without a ratio, the loader takes the application's, so what is expected depends
        // on the screen the test runs on.
        QCOMPARE(logo.devicePixelRatio(), qApp->devicePixelRatio() > 1 ? 2.0 : 1.0);
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(85, 25));
    }

    void aMissingBitmapIsReportedByNameAtAnyDensity_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ordinary") << 1.0;
        QTest::newRow("fractional") << 1.5;
        QTest::newRow("double") << 2.0;
    }
    void aMissingBitmapIsReportedByNameAtAnyDensity()
    {
        QFETCH(qreal, ratio);
        try {
            loadBitmapResource(QStringLiteral("Xl"), ratio);
            QFAIL("no error");
        } catch (const EResNotFound& e) {
            // The message keeps the name as the caller spelt it, capital included.
            QCOMPARE(e.Message(), QStringLiteral("Resource Xl not found"));
        }
        // Raised where the bitmap is named, not later where it is first drawn.
        try {
            // Only the constructor runs, since image() is never called, so the error must come
            // from there.
            BitmapResource(QStringLiteral("Xl"), ratio);
            QFAIL("no error");
        } catch (const EResNotFound& e) {
            QCOMPARE(e.Message(), QStringLiteral("Resource Xl not found"));
        }
    }
};

SPARVIK_TEST_MAIN(TestBitmapResources)
#include "test_bitmap_resources.moc"
