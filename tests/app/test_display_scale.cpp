// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "bitmap_resources.h"
#include "button_board.h"
#include "form_about.h"
#include "form_sparvik.h"
#include "form_splash.h"
#include "form_top_ten.h"
#include "forms.h"
#include "game_button.h"
#include "help_viewer.h"
#include "image_control.h"
#include "label_3d.h"
#include "language.h"
#include "lcd_label.h"
#include "radio_group.h"
#include "support/program_run.h"
#include "support/test_main.h"
#include "system_colors.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

// The game on the screen it runs on. This suite runs at the ordinary scale and again with
// QT_SCALE_FACTOR 1.5 and 2: the layout stays in logical pixels, and the pictures and the
// painted controls use the screen's extra pixels instead of being blown up.
namespace {

qreal screenRatio()
{
    return qApp->devicePixelRatio();
}

QSize onScreen(QSize logical)
{
    return logical * screenRatio();
}

QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget as an ordinary screen shows it.
QImage ordinary(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

// What a scaler makes of a picture for an ordinary screen: blown up smoothly.
QImage blownUp(const QImage& picture)
{
    const QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    return plain.scaled(onScreen(plain.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The largest colour change between neighbours in a row: a sharp edge changes at once, a
// blown-up one over several pixels.
int sharpestStep(const QImage& image)
{
    int sharpest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x - 1, y), b = image.pixelColor(x, y);
            sharpest =
                std::max(sharpest,
                         std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()));
        }
    }
    return sharpest;
}

// The lengths of the runs of pixels in one of the colours along a line of the image.
QList<int> runs(const QImage& image, QPoint from, QPoint step, const QSet<QRgb>& colours)
{
    QList<int> lengths;
    int length = 0;
    for (QPoint p = from; image.valid(p); p += step) {
        if (colours.contains(image.pixel(p))) {
            ++length;
        } else if (length > 0) {
            lengths << length;
            length = 0;
        }
    }
    if (length > 0)
        lengths << length;
    return lengths;
}

TPeliNappi* lamp(int index)
{
    return gameState().Buttons.at(index);
}

QWidget* control(const QString& name)
{
    if (name == QLatin1String("score display"))
        return FormSparvik->LCDLabelScore;
    if (name == QLatin1String("level caption"))
        return FormSparvik->Label1;
    if (name == QLatin1String("presses left"))
        return FormSparvik->LabelLKM;
    return nullptr;
}

// Where a window whose frame has `size` stands when the game puts it at `designed`: there if
// it fits in `area`, otherwise moved along each axis just far enough to fit, or to the
// area's near edge when it is larger than the area.
QPoint placeOnScreen(QPoint designed, QSize size, const QRect& area)
{
    const auto axis = [](int at, int length, int low, int end) {
        if (at + length > end)
            at = end - length;
        return std::max(at, low);
    };
    return {axis(designed.x(), size.width(), area.left(), area.left() + area.width()),
            axis(designed.y(), size.height(), area.top(), area.top() + area.height())};
}

} // namespace

class TestDisplayScale : public QObject {
    Q_OBJECT

private slots:
    void theLayoutStaysInLogicalPixels()
    {
        ProgramRun run;
        run.passSplash();
        QCOMPARE(FormSparvik->centralWidget()->size(), QSize(603, 247));
        const struct {
            const char* what;
            QWidget* widget;
            QRect geometry;
        } layout[] = {
            {"new game", FormSparvik->ButtonNewGame, {8, 8, 73, 33}},
            {"mode choice", FormSparvik->RadioGroupGames, {8, 128, 73, 105}},
            {"score display", FormSparvik->LCDLabelScore, {224, 16, 70, 52}},
            {"board", FormSparvik->Napit, {0, 127, 510, 116}},
        };
        for (const auto& item : layout)
            QVERIFY2(item.widget->geometry() == item.geometry, item.what);

        // Pictures: their logical size, and a surface at least as dense as the screen.
        const struct {
            const char* what;
            TImage* image;
            QRect geometry;
        } pictures[] = {
            {"background, left", FormSparvik->Image1, {0, 0, 255, 128}},
            {"background, right", FormSparvik->Image2, {255, 0, 255, 128}},
            {"logo", FormSparvik->ImageLogo, {8, 8, 85, 25}},
            {"red lamp", lamp(0), {45, 20, 100, 73}},
            {"blue lamp", lamp(1), {152, 20, 100, 80}},
            {"green lamp", lamp(2), {259, 20, 100, 80}},
            {"yellow lamp", lamp(3), {366, 20, 100, 80}},
            {"hall of fame title", FormTopTen->ImageHall, {8, 8, 226, 34}},
            {"about box logo", FormAbout->Image1, {112, 12, 85, 25}},
            {"splash picture", FormSplash->Image1, {0, 0, 268, 176}},
        };
        for (const auto& item : pictures) {
            QVERIFY2(item.image->geometry() == item.geometry, item.what);
            const QImage& surface = item.image->Canvas();
            QVERIFY2(surface.deviceIndependentSize().toSize() == item.geometry.size(), item.what);
            QVERIFY2(surface.devicePixelRatio() >= screenRatio(), item.what);
        }
    }

    // Every window of the game, at the place the game gives it: on an ordinary screen
    // exactly there, on a small one moved just enough to lie wholly on the screen.
    void everyWindowStandsWhollyOnTheScreen()
    {
        ProgramRun run;
        const QRect area = FormSparvik->screen()->availableGeometry();
        QStringList faults;
        const auto check = [&](const QString& what, QWidget* window, QPoint designed) {
            const QRect frame = window->frameGeometry();
            if (!area.contains(frame))
                faults << QStringLiteral("%1 off the screen at %2,%3 %4x%5")
                              .arg(what)
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height());
            const QPoint expected = placeOnScreen(designed, frame.size(), area);
            if (frame.topLeft() != expected)
                faults << QStringLiteral("%1 at %2,%3, not %4,%5")
                              .arg(what)
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(expected.x())
                              .arg(expected.y());
            if (screenRatio() == 1 && expected != designed)
                faults << QStringLiteral("%1 moved on an ordinary screen").arg(what);
        };
        const auto centred = [&](QWidget* window) {
            const QSize size = window->frameGeometry().size();
            return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
        };
        const auto beside = [&](int down) { return FormSparvik->frameGeometry().topLeft() + QPoint(200, down); };

        check(QStringLiteral("splash"), FormSplash, QPoint(391, 266));
        run.passSplash();
        check(QStringLiteral("main window"), FormSparvik, QPoint(205, 210));
        run.modals.then([&](QWidget* w) { check(QStringLiteral("about box, first"), w, centred(w)); })
            .then([&](QWidget* w) { check(QStringLiteral("about box"), w, beside(20)); })
            .then([&](QWidget* w) { check(QStringLiteral("controls, first"), w, centred(w)); })
            .then([&](QWidget* w) { check(QStringLiteral("controls"), w, beside(40)); })
            .then([&](QWidget* w) { check(QStringLiteral("hall of fame"), w, beside(10)); });
        FormSparvik->MenuAbout->trigger();
        FormSparvik->MenuAbout->trigger();
        FormSparvik->MenuControls->trigger();
        FormSparvik->MenuControls->trigger();
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());

        TApplication::instance()->SetHelpFile(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/Sparvik.hlp"));
        FormSparvik->SparvikHelp->trigger();
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [](QWidget* w) { return dynamic_cast<THelpViewer*>(w) && w->isVisible(); });
        QVERIFY(found != windows.end());
        QWidget* viewer = *found;
        // The help stands beside the game where the screen has room, and wholly on the screen.
        const QRect help = viewer->frameGeometry();
        if (!area.contains(help))
            faults << QStringLiteral("help off the screen");
        if (screenRatio() == 1 && help.intersects(FormSparvik->frameGeometry()))
            faults << QStringLiteral("help over the game");
        viewer->close();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The Memory numbers keep the Finnish design's distance to their captions in every
    // language, and the Finnish layout stays as designed.
    void memoryNumbersStandBesideTheirCaptions()
    {
        const auto gaps = [](const QString& language) {
            Language::install(language);
            ProgramRun run;
            run.passSplash();
            const auto after = [](const QWidget* caption, const QWidget* number) {
                return number->x() - caption->x()
                    - QFontMetrics(caption->font()).horizontalAdvance(static_cast<const TLabel3D*>(caption)->text());
            };
            return std::tuple(after(FormSparvik->Label1, FormSparvik->LabelLevel),
                              after(FormSparvik->Label2, FormSparvik->LabelLKM), FormSparvik->LabelLevel->pos(),
                              FormSparvik->LabelLKM->pos());
        };
        const auto [level, count, levelAt, countAt] = gaps(Language::Finnish);
        QCOMPARE(levelAt, QPoint(88, 72));
        QCOMPARE(countAt, QPoint(248, 96));
        for (const QString& language : Language::all().mid(1)) {
            const auto [levelGap, countGap, unusedLevel, unusedCount] = gaps(language);
            QCOMPARE(levelGap, level);
            QCOMPARE(countGap, count);
        }
        Language::install(Language::Finnish);
    }

    void lampsShowTheirPicturesAtTheScreensDensity_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("rows");
        QTest::newRow("red, dark") << 0 << false << "RD" << 73;
        QTest::newRow("red, lit") << 0 << true << "RL" << 73;
        QTest::newRow("blue, lit") << 1 << true << "BL" << 80;
        QTest::newRow("green, dark") << 2 << false << "GD" << 80;
        QTest::newRow("yellow, lit") << 3 << true << "YL" << 80;
    }
    void lampsShowTheirPicturesAtTheScreensDensity()
    {
        QFETCH(int, index);
        QFETCH(bool, lit);
        QFETCH(QString, picture);
        QFETCH(int, rows);
        ProgramRun run;
        run.passSplash();
        lamp(index)->SetOnOff(lit);
        const QImage screen = shown(lamp(index));
        QCOMPARE(screen.size(), onScreen(QSize(100, rows)));

        const QImage designed = loadBitmapResource(picture, 1).copy(0, 0, 100, rows);
        if (screenRatio() == qRound(screenRatio())) {
            const QImage dense = loadBitmapResource(picture, screenRatio()).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(screen, dense.copy(QRect(QPoint(), onScreen(designed.size()))));
        }
        if (screenRatio() > 1)
            QVERIFY2(sharpestStep(screen) > sharpestStep(blownUp(designed)) * 5 / 4,
                     qPrintable(QStringLiteral("%1 against %2 blown up")
                                    .arg(sharpestStep(screen))
                                    .arg(sharpestStep(blownUp(designed)))));
    }

    void aSurfaceMadeAt73RowsKeepsThemAtAnyDensity()
    {
        TPeliNappi green(nullptr);
        green.resize(100, 73);
        shown(&green); // the first paint makes the surface
        green.SetVari(TVari::Green);
        green.SetOnOff(true);
        QCOMPARE(green.size(), QSize(100, 80));
        QCOMPARE(green.Canvas().deviceIndependentSize().toSize(), QSize(100, 73));
        QCOMPARE(green.Canvas().size(), onScreen(QSize(100, 73)));
        const QImage screen = shown(&green);
        QCOMPARE(screen.size(), onScreen(QSize(100, 80)));
        // Below the surface the lamp shows its ground, not the pictures' white bottom rows.
        const int cut = green.Canvas().height();
        const QColor ground = green.palette().color(QPalette::Window);
        for (int y = cut; y < screen.height(); ++y)
            QCOMPARE(screen.pixelColor(screen.width() / 2, y), ground);
        QCOMPARE(screen.pixelColor(screen.width() / 2, cut - 1), QColor(Qt::white));
    }

    void paintedControlsUseTheScreensPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("score display") << "score display";
        QTest::newRow("Memory caption") << "level caption";
        QTest::newRow("Memory count") << "presses left";
    }
    void paintedControlsUseTheScreensPixels()
    {
        if (screenRatio() == 1)
            QSKIP("nothing to blow up on an ordinary screen");
        QFETCH(QString, name);
        ProgramRun run;
        run.passSplash();
        run.click(FormSparvik->RadioGroupGames->Buttons().at(1)); // Memory shows its labels
        QWidget* widget = control(name);
        QVERIFY(widget->isVisible());
        const QImage screen = shown(widget);
        QCOMPARE(screen.size(), onScreen(widget->size()));
        const QImage scaled = blownUp(ordinary(widget));
        QVERIFY2(
            sharpestStep(screen) > sharpestStep(scaled) * 5 / 4,
            qPrintable(QStringLiteral("%1 against %2 blown up").arg(sharpestStep(screen)).arg(sharpestStep(scaled))));
    }

    void scoreDotsKeepOneSizeAndOnePitch()
    {
        ProgramRun run;
        run.passSplash();
        FormSparvik->LCDLabelScore->SetCaption(QStringLiteral("88"));
        const QImage screen = shown(FormSparvik->LCDLabelScore);
        const QSet<QRgb> dots{Colors::clLime.rgb(), Colors::clNavy.rgb()};
        const QSet<QRgb> ground{Colors::clBlack.rgb(), Colors::clGray.rgb(), Colors::clGray.lighter(175).rgb()};
        QSet<QRgb> colours;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                colours.insert(screen.pixel(x, y));
        QVERIFY2((colours - dots - ground).isEmpty(), "no blended colours: every pixel is a dot's or the ground's");

        // Through the middle of the top row of dots (the border and its space take 9
        // logical pixels, a dot 4), and down the middle of the first column.
        const int middle = qRound(11 * screenRatio());
        const QList<int> across = runs(screen, QPoint(0, middle), QPoint(1, 0), dots);
        const QList<int> gaps = runs(screen, QPoint(qRound(9 * screenRatio()), middle), QPoint(1, 0), ground);
        const QList<int> down = runs(screen, QPoint(middle, 0), QPoint(0, 1), dots);
        QCOMPARE(across.size(), 10);
        QCOMPARE(down.size(), 7);
        QCOMPARE(QSet<int>(across.begin(), across.end()).size(), 1);
        QCOMPARE(QSet<int>(down.begin(), down.end()), QSet<int>{across.first()});
        // The gaps between the dots of both cells, leaving out the one between the cells.
        const QList<int> inCells = gaps.mid(0, 4) + gaps.mid(5, 4);
        QCOMPARE(QSet<int>(inCells.begin(), inCells.end()).size(), 1);
    }
};

SPARVIK_TEST_MAIN(TestDisplayScale)
#include "test_display_scale.moc"
