// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd_label.h"
#include "support/paint_counter.h"
#include "support/test_main.h"
#include "system_colors.h"

#include <QImage>

namespace {

// The score display of the main window.
void setUpScore(TLCDLabel& lcd)
{
    lcd.SetCaption(QStringLiteral("00"));
    lcd.SetNoOfChars(2);
    lcd.SetTextLines(1);
    lcd.SetPixelSize(TLCDLabel::TPixelSize::pix4x4);
    lcd.SetPixelSpacing(1);
    lcd.SetPixelShape(TLCDLabel::TPixelShape::Shaped);
    lcd.SetCharSpacing(4);
    lcd.SetLineSpacing(2);
    lcd.SetBorderSpace(8);
    lcd.SetBackGround(Colors::clBlack);
    lcd.SetBorderColor(Colors::clGray);
    lcd.SetPixelOn(Colors::clLime);
    lcd.SetPixelOff(Colors::clNavy);
}

// With the score settings: the border and the border space take 9 pixels, a dot and its
// spacing 5, a cell and the character spacing 28.
constexpr int First = 9;
constexpr int Pitch = 5;
constexpr int CellPitch = 28;

// The dots of one cell as rows of '#' (lit) and '.' (unlit), read at the dots' centres.
QStringList cellArt(const QImage& image, int cell)
{
    QStringList rows;
    for (int row = 0; row < 7; ++row) {
        QString line;
        for (int column = 0; column < 5; ++column) {
            const QColor pixel =
                image.pixelColor(First + cell * CellPitch + column * Pitch + 2, First + row * Pitch + 2);
            line += pixel == Colors::clLime ? u'#' : pixel == Colors::clNavy ? u'.' : u'?';
        }
        rows << line;
    }
    return rows;
}

const QStringList Blank{".....", ".....", ".....", ".....", ".....", ".....", "....."};
const QStringList Seven{"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."};
const QStringList Ell{"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
const QStringList Zero{".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."};

} // namespace

class TestLcdLabel : public QObject {
    Q_OBJECT

private slots:
    void sizesItselfToItsSettings_data()
    {
        // clang-format off
        QTest::addColumn<int>("chars");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("pixelSpacing");
        QTest::addColumn<QSize>("size");
        QTest::newRow("score, two characters") << 2 << 1 << int(TLCDLabel::TPixelSize::pix4x4) << 1 << QSize(70, 52);
        QTest::newRow("score, three characters") << 3 << 1 << int(TLCDLabel::TPixelSize::pix4x4) << 1 << QSize(98, 52);
        QTest::newRow("two lines") << 2 << 2 << int(TLCDLabel::TPixelSize::pix4x4) << 1 << QSize(70, 88);
        QTest::newRow("small dots, no spacing") << 4 << 1 << int(TLCDLabel::TPixelSize::pix2x2) << 0 << QSize(4 * 10 + 3 * 4 + 18, 14 + 18);
        // clang-format on
    }
    void sizesItselfToItsSettings()
    {
        QFETCH(int, chars);
        QFETCH(int, lines);
        QFETCH(int, pixelSize);
        QFETCH(int, pixelSpacing);
        QFETCH(QSize, size);
        TLCDLabel lcd;
        setUpScore(lcd);
        lcd.SetNoOfChars(chars);
        lcd.SetTextLines(lines);
        lcd.SetPixelSize(TLCDLabel::TPixelSize(pixelSize));
        lcd.SetPixelSpacing(pixelSpacing);
        QCOMPARE(lcd.size(), size);
    }

    void holdsExactlyTheCaptionLastSet()
    {
        TLCDLabel lcd;
        setUpScore(lcd);
        for (const QString& caption :
             {QStringLiteral("100"), QStringLiteral(""), QStringLiteral("7 é|x"), QStringLiteral("05")}) {
            lcd.SetCaption(caption);
            QCOMPARE(lcd.Caption(), caption);
        }
        lcd.SetNoOfChars(1);
        QCOMPARE(lcd.Caption(), QStringLiteral("05"));
    }

    void redrawsAtOnceWhenTheCaptionOrTheWidthIsSet()
    {
        TLCDLabel lcd;
        setUpScore(lcd);
        lcd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lcd));
        PaintCounter paints(&lcd);

        lcd.SetCaption(QStringLiteral("01"));
        QCOMPARE(paints.count, 1);
        QCOMPARE(cellArt(lcd.grab().toImage(), 1)[0], QStringLiteral("..#.."));
        paints.count = 0;
        lcd.SetNoOfChars(3);
        QVERIFY(paints.count >= 1);
        QCOMPARE(lcd.width(), 98);

        QCoreApplication::processEvents();
        paints.count = 0;
        lcd.SetCaption(QStringLiteral("01"));
        lcd.SetNoOfChars(3);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
    }

    void showsTheCaptionRightAlignedAndCut_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("chars");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::newRow("fills the cells") << "7L" << 2 << QList<QStringList>{Seven, Ell};
        QTest::newRow("score at rest") << "00" << 2 << QList<QStringList>{Zero, Zero};
        QTest::newRow("shorter: cells on the left unlit") << "7" << 2 << QList<QStringList>{Blank, Seven};
        QTest::newRow("score at rest in three cells") << "00" << 3 << QList<QStringList>{Blank, Zero, Zero};
        QTest::newRow("score in three cells") << "07" << 3 << QList<QStringList>{Blank, Zero, Seven};
        QTest::newRow("longer: cut on the right") << "L70" << 2 << QList<QStringList>{Ell, Seven};
        QTest::newRow("three cells") << "L70" << 3 << QList<QStringList>{Ell, Seven, Zero};
        QTest::newRow("empty") << "" << 2 << QList<QStringList>{Blank, Blank};
        QTest::newRow("no dots for it: unlit") << "\u00e97" << 2 << QList<QStringList>{Blank, Seven};
        // clang-format on
    }
    void showsTheCaptionRightAlignedAndCut()
    {
        QFETCH(QString, caption);
        QFETCH(int, chars);
        QFETCH(QList<QStringList>, cells);
        TLCDLabel lcd;
        setUpScore(lcd);
        lcd.SetNoOfChars(chars);
        lcd.SetCaption(caption);
        const QImage image = lcd.grab().toImage();
        for (int cell = 0; cell < cells.size(); ++cell)
            QCOMPARE(cellArt(image, cell), cells[cell]);
    }

    // The score's two cells as they have always been drawn, every digit in each cell.
    void drawsTwoDigitScoresAsBefore()
    {
        const QImage reference(QStringLiteral(SPARVIK_SOURCE_DIR "/tests/platform/gui/lcd_label/score_two_cells.png"));
        QVERIFY(!reference.isNull());
        int top = 0;
        for (const char* caption : {"01", "23", "45", "67", "89"}) {
            TLCDLabel lcd;
            setUpScore(lcd);
            lcd.SetCaption(QString::fromLatin1(caption));
            const QImage drawn = lcd.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(drawn == reference.copy(QRect(QPoint(0, top), drawn.size())).convertToFormat(QImage::Format_RGB32),
                     caption);
            top += drawn.height();
        }
    }

    void drawsGroundBorderAndDotShapes_data()
    {
        // clang-format off
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("cornerLit");
        QTest::newRow("shaped: corners cut") << int(TLCDLabel::TPixelShape::Shaped) << false;
        QTest::newRow("square") << int(TLCDLabel::TPixelShape::Square) << true;
        // clang-format on
    }
    void drawsGroundBorderAndDotShapes()
    {
        QFETCH(int, shape);
        QFETCH(bool, cornerLit);
        TLCDLabel lcd;
        setUpScore(lcd);
        lcd.SetPixelShape(TLCDLabel::TPixelShape(shape));
        lcd.SetCaption(QStringLiteral("77"));
        const QImage image = lcd.grab().toImage();

        // Lowered border: dark at the top and left, light at the bottom and right.
        QCOMPARE(image.pixelColor(0, 0), Colors::clGray);
        QCOMPARE(image.pixelColor(0, 50), Colors::clGray);
        QCOMPARE(image.pixelColor(68, 0), Colors::clGray);
        QVERIFY(image.pixelColor(69, 51).lightness() > Colors::clGray.lightness());
        QVERIFY(image.pixelColor(35, 51).lightness() > Colors::clGray.lightness());
        QVERIFY(image.pixelColor(69, 26).lightness() > Colors::clGray.lightness());
        // The border space and the gaps between dots show the ground.
        QCOMPARE(image.pixelColor(4, 4), Colors::clBlack);
        QCOMPARE(image.pixelColor(First + 4, First + 1), Colors::clBlack);
        QCOMPARE(image.pixelColor(First + 1, First + 4), Colors::clBlack);

        // The top-left dot of the first "7" is lit, the one below it unlit.
        for (int dy : {0, 1, 2, 3})
            for (int dx : {0, 1, 2, 3}) {
                const bool corner = (dx == 0 || dx == 3) && (dy == 0 || dy == 3);
                const bool lit = !corner || cornerLit;
                QCOMPARE(image.pixelColor(First + dx, First + dy) == Colors::clLime, lit);
                QCOMPARE(image.pixelColor(First + dx, First + Pitch + dy) == Colors::clNavy, lit);
            }
    }
};

SPARVIK_TEST_MAIN(TestLcdLabel)
#include "test_lcd_label.moc"
