// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_run.h"
#include "main_window_on_screen.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x_display.h"
#include "x_server.h"

#include <QDir>
#include <QTest>

#include <optional>

using namespace std::chrono_literals;

// The game-over box as a player meets it, with a window manager and without one, on an
// ordinary screen and on one of twice the density: the final score and the Memory level
// stay in sight beside it, and the box stands at the board.
class TestGameOverBox : public QObject {
    Q_OBJECT

    static constexpr QSize Screen{1024, 768};
    static inline const QString MainCaption = QStringLiteral("Sparvik v2.2");
    static inline const QString GameOverCaption = QStringLiteral("              ***  Game over  ***");

private slots:
    void theBoxLeavesTheScoreAndTheLevelInSight_data()
    {
        QTest::addColumn<bool>("managed");
        QTest::addColumn<int>("scale");
        QTest::newRow("no window manager, scale 1") << false << 1;
        QTest::newRow("no window manager, scale 2") << false << 2;
        QTest::newRow("openbox, scale 1") << true << 1;
        QTest::newRow("openbox, scale 2") << true << 2;
    }
    void theBoxLeavesTheScoreAndTheLevelInSight()
    {
        QFETCH(bool, managed);
        QFETCH(int, scale);
        XServer server;
        QString error;
        QVERIFY2(server.start(&error, Screen * scale), qPrintable(error));
        WindowManager windowManager;
        if (managed)
            QVERIFY2(windowManager.start(server.display(), &error), qPrintable(error));
        const XDisplay display(server.display());
        GameRun game(server.display(), QStringLiteral("fi"));
        game.setScale(scale);
        QVERIFY(game.start());

        // At its working size and settled where the splash left it.
        std::optional<XWindow> main;
        QVERIFY2(waitUntil(
                     [&] {
                         const std::optional<XWindow> now = display.window(MainCaption);
                         const bool settled = now && main && now->geometry == main->geometry;
                         main = now;
                         return settled && main->geometry.width() == MainWindowOnScreen::ClientWidth * scale
                             && main->geometry.height() > MainWindowOnScreen::ClientHeight * scale;
                     },
                     XDisplay::Patience, 300ms),
                 "no main window at its working size");
        QVERIFY(display.focus(*main));
        // Places in the window's client area below the menu bar, in the design's pixels.
        const QPoint client(main->geometry.left(),
                            main->geometry.bottom() + 1 - MainWindowOnScreen::ClientHeight * scale);
        const auto onScreen = [&](const QRect& designed) {
            return QRect(client + designed.topLeft() * scale, designed.size() * scale);
        };
        const QRect score = onScreen(QRect(91 + 224, 2 + 16, 70, 52));
        const QRect labels = onScreen(QRect(91 + 8, 2 + 70, 280, 56));
        const QRect board = onScreen(QRect(91, 2 + 127, 510, 116));

        QVERIFY(display.click(onScreen(QRect(45, 157 + 28, 1, 1)).topLeft())); // "Memory"
        QVERIFY(display.key(QStringLiteral("F2")));
        QVERIFY(display.key(QStringLiteral("q"))); // bound to no lamp: game over
        const std::optional<XWindow> box = display.waitForFocusedWindow(GameOverCaption);
        QVERIFY(box);
        // Where it stands as the player reads it: clear of the score and the labels and still
        // for a second, its frame drawn. On a loaded machine the window manager may report the
        // frame late, and the box stands higher for a moment until it is put back.
        QRect frame;
        waitUntil(
            [&] {
                const std::optional<XWindow> now = display.window(GameOverCaption);
                const QRect seen = now ? display.frame(*now) : QRect();
                const bool settled = seen == frame && !seen.intersects(score) && !seen.intersects(labels);
                frame = seen;
                return settled;
            },
            XDisplay::Patience, 1s);
        const QImage shot = display.grab(QRect(QPoint(0, 0), Screen * scale));
        QDir().mkpath(QStringLiteral(SPARVIK_E2E_SHOTS));
        shot.save(QStringLiteral(SPARVIK_E2E_SHOTS "/game-over-box-%1-scale-%2.png")
                      .arg(managed ? QStringLiteral("openbox") : QStringLiteral("bare"))
                      .arg(scale));

        const auto where = [&](const char* what, const QRect& r) {
            return QStringLiteral("the box at %1,%2 %3x%4 over %5 at %6,%7 %8x%9")
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(QLatin1String(what))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QVERIFY2(!frame.intersects(score), qPrintable(where("the score display", score)));
        QVERIFY2(!frame.intersects(labels), qPrintable(where("the Memory labels", labels)));
        QVERIFY2(frame.intersects(board), qPrintable(where("the board", board)));
        QVERIFY2(QRect(QPoint(0, 0), Screen * scale).contains(frame), qPrintable(where("the screen", {})));
        // Both in sight on the screen: the score's lit digits and the level's lime letters.
        QVERIFY(limePixels(shot.copy(score)) > 0);
        QVERIFY(limePixels(shot.copy(labels)) > 0);

        QTest::qWait(500); // the box ignores keys typed before the player could have seen it
        QVERIFY(display.key(QStringLiteral("Return")));
        QVERIFY(display.waitForWindowGone(GameOverCaption));
    }
};

QTEST_GUILESS_MAIN(TestGameOverBox)
#include "test_game_over_box.moc"
