// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_run.h"
#include "main_window_on_screen.h"
#include "wait_until.h"
#include "wayland_compositor.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QTest>

#include <cstring>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Where the picture stands, pixel for pixel, on the screen.
std::optional<QPoint> find(const QImage& screen, const QImage& picture)
{
    const int width = picture.width();
    const size_t row = size_t(width) * sizeof(QRgb);
    for (int y = 0; y + picture.height() <= screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x + width <= screen.width(); ++x) {
            if (std::memcmp(line + x, picture.constScanLine(0), row) != 0)
                continue;
            int matched = 1;
            while (matched < picture.height()
                   && std::memcmp(reinterpret_cast<const QRgb*>(screen.constScanLine(y + matched)) + x,
                                  picture.constScanLine(matched), row)
                       == 0)
                ++matched;
            if (matched == picture.height())
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QImage bitmap(const QString& name, const QSize& shown)
{
    return QImage(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/bitmaps/%1.bmp").arg(name))
        .copy(QRect(QPoint(0, 0), shown))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The game under a Wayland compositor, natively (Qt's Wayland platform, no X server): the
// splash, then the main window at its working size, which the compositor places; the
// window must stand wholly on the screen even though it grew from a speck.
class TestWayland : public QObject {
    Q_OBJECT

    WaylandCompositor compositor;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(compositor.start(&error), qPrintable(error));
    }

    void theGameComesUpWithTheMainWindowWhollyOnScreen()
    {
        GameRun game(compositor.socket(), QStringLiteral("fi"), GameRun::WindowSystem::Wayland);
        QVERIFY(game.start());
        const QRect screenArea(0, 0, WaylandCompositor::ScreenWidth, WaylandCompositor::ScreenHeight);
        QImage screen;
        const auto shows = [&](const QImage& picture) {
            screen = compositor.grabScreen();
            return find(screen, picture).has_value();
        };
        const bool splash =
            waitUntil([&] { return shows(bitmap(QStringLiteral("SPLASH"), QSize(266, 175))); }, 20s, 0ms);
        if (!splash) {
            qInfo().noquote() << "the game's output:\n" << game.output() << "\nweston:\n" << compositor.log();
            QFAIL("no splash on the screen");
        }

        // The logo and the yellow lamp: the main window's left and right ends and its bottom.
        const QImage logo = bitmap(QStringLiteral("LOGO"), QSize(85, 25));
        const QImage lamp = bitmap(QStringLiteral("YD"), QSize(99, 72));
        QRect client;
        const bool working = waitUntil(
            [&] {
                screen = compositor.grabScreen();
                const std::optional<QPoint> logoAt = find(screen, logo), lampAt = find(screen, lamp);
                if (!logoAt || !lampAt)
                    return false;
                // The logo stands 8 pixels into the playing field, beside the 91 of the panel.
                client = QRect(logoAt->x() - 99, logoAt->y() - 10, MainWindowOnScreen::ClientWidth,
                               lampAt->y() + 72 + 44 - (logoAt->y() - 10));
                return true;
            },
            20s, 0ms);
        if (!working) {
            QDir().mkpath(QStringLiteral(SPARVIK_E2E_SHOTS));
            const QString shot = QStringLiteral(SPARVIK_E2E_SHOTS "/TestWayland-main-window.png");
            if (screen.save(shot))
                qInfo().noquote() << "screenshot:" << shot;
            qInfo().noquote() << "the game's output:\n" << game.output();
            QFAIL("the main window's logo and yellow lamp are not both on the screen");
        }
        QVERIFY2(screenArea.contains(client),
                 qPrintable(QStringLiteral("main window at %1,%2 %3x%4")
                                .arg(client.x())
                                .arg(client.y())
                                .arg(client.width())
                                .arg(client.height())));
        QVERIFY(!game.waitForExit(0));
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "test_wayland.moc"
