// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "label_3d.h"
#include "support/paint_counter.h"
#include "support/test_main.h"
#include "system_colors.h"

#include <QImage>
#include <functional>

namespace {

// Checks a bevelled label by rendering it and reading single pixels. Background, face and the two
// bevel passes have four distinct colours, so a pixel's colour tells which pass drew it last.
// setUp gives a label these colours, render takes its picture, and the span and count helpers find
// where a colour lies. Drawing tests mostly picture the label without a bevel first, to locate the
// letters, then change one setting and look at places worked out from that picture. The remaining
// tests cover defaults, repaints and the label's size.
const QColor Ground = Colors::clBlack;
const QColor Face = Colors::clLime;
const QColor Light = Colors::clRed;
const QColor Dark = Colors::clBlue;

// A big, unsmoothed bold font, so that every pixel of a pass has one colour.
QFont probeFont()
{
    QFont font = designFont(QStringLiteral("Arial"), 60, true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// An opaque label on black, lime face, red highlight and blue shadow.
void setUp(TLabel3D& label, const QString& caption)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Ground);
    palette.setColor(QPalette::WindowText, Face);
    label.setPalette(palette);
    label.setFont(probeFont());
    label.SetHighLightColor(Light);
    label.SetShadowColor(Dark);
    label.setText(caption);
}

QImage render(TLabel3D& label)
{
    return label.grab().toImage();
}

// The first and last columns in a row (or rows in a column) of the given colour, -1 if none.
std::pair<int, int> spanInRow(const QImage& image, int y, const QColor& color)
{
    // Both ends are inclusive, and other colours in between go unnoticed: on a row through "II"
    // the span runs from the first bar's left edge to the second's right edge.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == color) {
            first = first < 0 ? x : first;
            last = x;
        }
    return {first, last};
}

std::pair<int, int> spanInColumn(const QImage& image, int x, const QColor& color)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == color) {
            first = first < 0 ? y : first;
            last = y;
        }
    return {first, last};
}

int countOf(const QImage& image, const QColor& color, QRect area)
{
    int count = 0;
    // QRect's bottom and right are inclusive, hence <=. An area may reach past the image, as
    // lowerHalf does further down, because pixelColor gives an invalid colour there, which equals
    // none of the colours counted.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

// The face of a caption "I" drawn alone: the bar's edges.
struct Bar {
    int left, right, top, bottom;
    int midX() const { return (left + right) / 2; }
    int midY() const { return (top + bottom) / 2; }
};

Bar faceBar(const QImage& image)
{
    // The middle row must cross the bar; its centre column then gives the top and bottom. This
    // suits a lone "I", whose face is one solid block.
    const auto [left, right] = spanInRow(image, image.height() / 2, Face);
    const auto [top, bottom] = spanInColumn(image, (left + right) / 2, Face);
    return {left, right, top, bottom};
}

// Pixels that differ between two renderings and show the colour in the second.
int changedTo(const QImage& before, const QImage& after, const QColor& color)
{
    int count = 0;
    // Pixels are compared by position, so both pictures need the same size and the letters in the
    // same place.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            count += after.pixelColor(x, y) == color && before.pixelColor(x, y) != color;
    return count;
}

// The label is as wide as the text's advance and one line high (give or take the
// rounding of the font's metrics).
bool fitsText(const TLabel3D& label, const QString& text)
{
    const QFontMetrics metrics(label.font());
    return std::abs(label.width() - metrics.horizontalAdvance(text)) <= 1
        && std::abs(label.height() - metrics.height()) <= 1;
}

} // namespace

// Qt Test runs a slot once for every row that the slot of the same name ending in _data adds, and
// QFETCH reads that row's values. The class holds no state: each test builds its own label, so the
// order of the tests does not matter.
class TestLabel3D : public QObject {
    Q_OBJECT

private slots:
    void startsRaisedWithTheSystemColours()
    {
        // setUp is left out here, because it would replace the default colours being checked.
        TLabel3D label;
        QCOMPARE(label.HighLightColor(), Colors::clBtnHighlight());
        QCOMPARE(label.ShadowColor(), Colors::clBtnShadow());
        QCOMPARE(label.Bevel(), TLabel3DBevel::bvRaised);
        QCOMPARE(label.ShadowSize(), std::uint8_t(1));
        QVERIFY(label.AutoSize());
        QVERIFY(label.ShowAccelChar());
        QVERIFY(!label.Transparent());
        QVERIFY(!label.WordWrap());
    }

    // The colour up and left of the bar, on it, and down and right of it.
    void drawsEachLook_data()
    {
        // clang-format off
        QTest::addColumn<int>("bevel");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("shadowSize");
        QTest::addColumn<QColor>("upper");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("lower");
        // With a bevel, a disabled label is expected to lose its upper pass, turn its face gray
        // and keep the lower pass in the look's own colour: Light when lowered, Dark when raised
        // or shadowed.
        const QColor gray = Colors::clGrayText();
        QTest::newRow("none") << int(TLabel3DBevel::bvNone) << true << 3 << Ground << Face << Ground;
        QTest::newRow("none, disabled: unchanged") << int(TLabel3DBevel::bvNone) << false << 3 << Ground << Face << Ground;
        QTest::newRow("lowered") << int(TLabel3DBevel::bvLowered) << true << 3 << Dark << Face << Light;
        QTest::newRow("lowered, disabled") << int(TLabel3DBevel::bvLowered) << false << 3 << Ground << gray << Light;
        QTest::newRow("raised") << int(TLabel3DBevel::bvRaised) << true << 3 << Light << Face << Dark;
        QTest::newRow("raised, disabled") << int(TLabel3DBevel::bvRaised) << false << 3 << Ground << gray << Dark;
        QTest::newRow("shadow") << int(TLabel3DBevel::bvShadow) << true << 3 << Ground << Face << Dark;
        QTest::newRow("shadow, disabled") << int(TLabel3DBevel::bvShadow) << false << 3 << Ground << gray << Dark;
        // With size 0 the sample still lies one pixel outside the bar, where only the ground may
        // show.
        QTest::newRow("raised, size 0: the face covers all") << int(TLabel3DBevel::bvRaised) << true << 0 << Ground << Face << Ground;
        QTest::newRow("raised, size 1") << int(TLabel3DBevel::bvRaised) << true << 1 << Light << Face << Dark;
        // clang-format on
    }
    void drawsEachLook()
    {
        QFETCH(int, bevel);
        QFETCH(bool, enabled);
        QFETCH(int, shadowSize);
        QFETCH(QColor, upper);
        QFETCH(QColor, face);
        QFETCH(QColor, lower);
        TLabel3D label;
        setUp(label, QStringLiteral("I"));
        // Measured without a bevel; the edges found here are reused for the bevelled picture, so
        // the face must stay in place when the look changes.
        label.SetBevel(TLabel3DBevel::bvNone);
        const Bar bar = faceBar(render(label));
        // Makes sure the font gave a bar big enough for samples at its middle and beside its edges
        // to mean something.
        QVERIFY(bar.right - bar.left > 6 && bar.bottom - bar.top > 30);

        label.SetBevel(TLabel3DBevel(bevel));
        label.SetShadowSize(std::uint8_t(shadowSize));
        label.setEnabled(enabled);
        const QImage image = render(label);
        // Size 3 samples 2 pixels out and size 1 samples 1; size 0 would give 0, on the bar
        // itself, so it is raised to 1.
        const int d = std::max(1, (shadowSize + 1) / 2); // inside the band a pass adds
        // Samples are taken level with the bar's middle or in line with it, away from the corners,
        // where the two passes could meet.
        QCOMPARE(image.pixelColor(bar.left - d, bar.midY()), upper);
        QCOMPARE(image.pixelColor(bar.midX(), bar.top - d), upper);
        QCOMPARE(image.pixelColor(bar.midX(), bar.midY()), face);
        QCOMPARE(image.pixelColor(bar.right + d, bar.midY()), lower);
        QCOMPARE(image.pixelColor(bar.midX(), bar.bottom + d), lower);
    }

    void theLowerPassLiesOverTheUpperWhereTheyMeet()
    {
        TLabel3D label;
        setUp(label, QStringLiteral("II"));
        label.SetBevel(TLabel3DBevel::bvNone);
        const QImage face = render(label);
        const int row = face.height() / 2;
        // The gap between the bars: the first bar's lower pass and the second's upper pass
        // both cover it when they reach further than half of it.
        int gapLeft = spanInRow(face, row, Face).first;
        // Walks off the first bar, so gapLeft ends on the first column that is not face.
        while (face.pixelColor(gapLeft, row) == Face)
            ++gapLeft;
        int gapRight = gapLeft;
        // Stops just before the second bar, so the caption needs one; a single "I" would never end
        // this loop.
        while (face.pixelColor(gapRight + 1, row) != Face)
            ++gapRight;
        // Both ends belong to the gap: columns 10 to 17 make 8, and the pixel checked below is
        // then column 14.
        const int gap = gapRight - gapLeft + 1;
        QVERIFY(gap >= 4);

        label.SetBevel(TLabel3DBevel::bvRaised);
        label.SetShadowSize(std::uint8_t(gap));
        const QImage image = render(label);
        // Dark is the lower pass of the raised look, so finding it where both passes reach shows
        // that it is painted after the upper one.
        QCOMPARE(image.pixelColor(gapLeft + gap / 2, row), Dark);
    }

    void repaintsOnlyOnAChange()
    {
        TLabel3D label;
        setUp(label, QStringLiteral("I"));
        label.show();
        // Paints can be counted only once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        PaintCounter paints(&label);
        // Called with false, each setter passes the value the label already has, from setUp or
        // from its defaults; with true it passes a different one.
        const std::pair<const char*, std::function<void(bool)>> setters[] = {
            {"HighLightColor", [&](bool change) { label.SetHighLightColor(change ? Colors::clGray : Light); }},
            {"ShadowColor", [&](bool change) { label.SetShadowColor(change ? Colors::clGray : Dark); }},
            {"Bevel", [&](bool change) { label.SetBevel(change ? TLabel3DBevel::bvShadow : TLabel3DBevel::bvRaised); }},
            {"ShadowSize", [&](bool change) { label.SetShadowSize(change ? 2 : 1); }},
        };
        for (const auto& [name, set] : setters) {
            // Delivers paints still pending, among them those from restoring the previous
            // property, before the count starts again.
            QCoreApplication::processEvents();
            paints.count = 0;
            set(false);
            QCoreApplication::processEvents();
            QVERIFY2(paints.count == 0, name);
            set(true);
            QCoreApplication::processEvents();
            QVERIFY2(paints.count == 1, name);
            set(false);
        }
    }

    // Words break at the width whatever WordWrap says, and the text starts at the top
    // whatever the vertical alignment says; the horizontal alignment places each line.
    void breaksWordsAndStartsAtTheTop_data()
    {
        // clang-format off
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<int>("alignment");
        // With 16 spare pixels, 8 means a shift of 16 (right aligned) and 4 a shift of 8
        // (centred).
        QTest::addColumn<int>("shift"); // of the lines against left alignment, in eighths of the spare width
        QTest::newRow("word wrap off, top") << false << int(Qt::AlignLeft | Qt::AlignTop) << 0;
        QTest::newRow("word wrap off, centre") << false << int(Qt::AlignLeft | Qt::AlignVCenter) << 0;
        QTest::newRow("word wrap off, bottom") << false << int(Qt::AlignLeft | Qt::AlignBottom) << 0;
        QTest::newRow("word wrap on, bottom") << true << int(Qt::AlignLeft | Qt::AlignBottom) << 0;
        QTest::newRow("right, bottom") << false << int(Qt::AlignRight | Qt::AlignBottom) << 8;
        QTest::newRow("centre, centre") << false << int(Qt::AlignCenter) << 4;
        // clang-format on
    }
    void breaksWordsAndStartsAtTheTop()
    {
        QFETCH(bool, wordWrap);
        QFETCH(int, alignment);
        QFETCH(int, shift);
        TLabel3D label;
        setUp(label, QStringLiteral("II II"));
        label.SetBevel(TLabel3DBevel::bvNone);
        label.SetAutoSize(false);
        label.SetWordWrap(wordWrap);
        label.setAlignment(Qt::Alignment(alignment));
        const QFontMetrics metrics(label.font());
        const int line = metrics.height();
        const int word = metrics.horizontalAdvance(QStringLiteral("II"));
        // Room enough beside one word but too little for the second, so "II II" has to break into
        // two lines.
        const int spare = 16;
        // Four lines of height for two lines of text: a label that honoured centre or bottom
        // alignment would put face pixels in the lower half, which the third check below requires
        // to be empty.
        label.resize(word + spare, 4 * line);

        const QImage image = render(label);
        QVERIFY(countOf(image, Face, QRect(0, 0, image.width(), line)) > 0);
        QVERIFY(countOf(image, Face, QRect(0, line, image.width(), line)) > 0);
        QCOMPARE(countOf(image, Face, QRect(0, 2 * line, image.width(), 2 * line)), 0);

        // The same label aligned left is the reference, so the font's own space before the letter
        // cancels out. Both pictures are read on the same row, three quarters down the first line.
        label.setAlignment(Qt::AlignLeft);
        const int leftAligned = spanInRow(render(label), line / 2 + line / 4, Face).first;
        const int placed = spanInRow(image, line / 2 + line / 4, Face).first;
        QVERIFY2(std::abs(placed - leftAligned - shift * spare / 8) <= 1,
                 qPrintable(QString::number(placed - leftAligned)));
    }

    void ampersandsFollowShowAccelChar()
    {
        TLabel3D label;
        setUp(label, QStringLiteral("I"));
        label.SetBevel(TLabel3DBevel::bvNone);
        const QImage plain = render(label);
        const Bar bar = faceBar(plain);
        // The underline belongs to the lower half: the upper halves must match exactly, while the
        // lower one must gain face pixels.
        const QRect upperHalf(0, 0, plain.width(), bar.midY());
        const QRect lowerHalf(0, bar.midY(), plain.width(), plain.height());

        // On: the ampersand is not drawn, and the next character is underlined.
        label.setText(QStringLiteral("&I"));
        // The ampersand must take no room, or the two pictures could not be compared by position.
        QCOMPARE(label.size(), plain.size());
        const QImage marked = render(label);
        QCOMPARE(marked.copy(upperHalf), plain.copy(upperHalf));
        QVERIFY(countOf(marked, Face, lowerHalf) > countOf(plain, Face, lowerHalf));

        // ... in every pass.
        label.SetBevel(TLabel3DBevel::bvRaised);
        label.SetShadowSize(2);
        label.setText(QStringLiteral("I"));
        // Taken anew with the bevel on, so that the underline is the only difference from the
        // marked picture.
        const QImage plainRaised = render(label);
        label.setText(QStringLiteral("&I"));
        const QImage markedRaised = render(label);
        // Each colour belongs to one pass, so new pixels in all three show that no pass leaves the
        // underline out.
        for (const QColor& pass : {Light, Dark, Face})
            QVERIFY2(changedTo(plainRaised, markedRaised, pass) > 0, qPrintable(pass.name()));
        label.SetBevel(TLabel3DBevel::bvNone);

        // Two ampersands draw one.
        label.setText(QStringLiteral("&&"));
        const QImage doubled = render(label);
        label.SetShowAccelChar(false);
        label.setText(QStringLiteral("&"));
        // Comparing whole images also compares their sizes, so "&&" must measure like one
        // character too.
        QCOMPARE(render(label), doubled);

        // Off: the ampersand is drawn like any other character, and nothing is underlined.
        label.setText(QStringLiteral("&I"));
        QVERIFY(label.width() > plain.width());
        const QImage literal = render(label);
        // Looks for the ampersand in the upper left quarter, so an underline could not be mistaken
        // for it.
        QVERIFY(countOf(literal, Face, QRect(0, 0, literal.width() / 2, bar.midY())) > 0);
        // The "I" comes last, so the last face column on this row is its right edge.
        const int iRight = spanInRow(literal, bar.midY(), Face).second;
        // The strip below the "I", as wide as its bar: with a bar from 8 to 14 and iRight at 60 it
        // covers columns 54 to 60.
        const QRect underI(iRight - (bar.right - bar.left), bar.bottom + 1, bar.right - bar.left + 1, literal.height());
        QCOMPARE(countOf(literal, Face, underI), 0);
    }

    void anEmptyCaptionDrawsOnlyTheBackground_data()
    {
        // clang-format off
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QColor>("shows");
        QTest::newRow("opaque: its own colour") << false << Ground;
        QTest::newRow("transparent: what lies under it") << true << Colors::clYellow;
        // clang-format on
    }
    void anEmptyCaptionDrawsOnlyTheBackground()
    {
        QFETCH(bool, transparent);
        QFETCH(QColor, shows);
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        // The parent is yellow and the label's own ground black, so the picture tells which of
        // them painted the background.
        palette.setColor(QPalette::Window, Colors::clYellow);
        parent.setPalette(palette);
        parent.resize(200, 100);
        auto* label = new TLabel3D(&parent);
        setUp(*label, QString());
        label->SetTransparent(transparent);
        label->SetAutoSize(false);
        label->setGeometry(10, 10, 100, 60);
        // Grabs the parent, not the label, so that what lies under a transparent label is in the
        // picture.
        const QImage image = parent.grab(label->geometry()).toImage();
        // Every one of the 6000 pixels must match, so a single stray one from any pass fails the
        // test.
        QCOMPARE(countOf(image, shows, image.rect()), 100 * 60);
    }

    // AutoSize measures the text alone, however far the passes reach, and follows every
    // change of the caption or the font; right alignment keeps the right edge in place.
    void autoSizeFitsTheText()
    {
        TLabel3D label;
        setUp(label, QStringLiteral("Taso:"));
        // A wide shadow, so that a size which allowed for the passes would miss the one pixel
        // tolerance of fitsText.
        label.SetShadowSize(5);
        label.move(40, 30);
        QCOMPARE(label.pos(), QPoint(40, 30));
        QVERIFY(fitsText(label, QStringLiteral("Taso:")));

        label.setText(QStringLiteral("12"));
        QVERIFY(fitsText(label, QStringLiteral("12")));
        label.setText(QString());
        // An empty caption is measured as one space, which keeps the label one line high.
        QVERIFY(fitsText(label, QStringLiteral(" ")));

        label.setFont(designFont(QStringLiteral("Arial"), 24, true));
        label.setText(QStringLiteral("-12"));
        QVERIFY(fitsText(label, QStringLiteral("-12")));

        label.setAlignment(Qt::AlignRight);
        // The caption grows from "-12" to "-1234", so the label has to move left by as much as it
        // widens.
        const int right = label.geometry().right();
        label.setText(QStringLiteral("-1234"));
        QCOMPARE(label.geometry().right(), right);

        label.SetAutoSize(false);
        const QSize fixed = label.size();
        label.setText(QStringLiteral("no longer fitted"));
        QCOMPARE(label.size(), fixed);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it.
SPARVIK_TEST_MAIN(TestLabel3D)
#include "test_label_3d.moc"
