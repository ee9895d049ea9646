// SPDX-License-Identifier: GPL-3.0-or-later
#include "busy_cores.h"
#include "desktop_game.h"
#include "main_window_on_screen.h"
#include "wait_until.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString MainCaption = QStringLiteral("Sparvik v2.2");
const QString GameOverCaption = QStringLiteral("              ***  Game over  ***");

// A Memory game, ended again and again, and its game-over box watched.
class MemoryGame : public DesktopGame {
public:
    bool start(const QString& desktop, int scale)
    {
        return DesktopGame::start(desktop, scale) && display().click(onScreen(QRect(45, 157 + 28, 1, 1)).topLeft());
    }

    // A new game ended at once by a key bound to no lamp.
    bool endAGame() { return display().waitForFocusedWindow(MainCaption) && display().key(QStringLiteral("F2 q")); }

    // Watches the game-over box from the moment it maps for a second: every frame seen
    // clear of the score and the Memory labels and on the screen, and the box never moved
    // or resized. Returns its frame at the end, or an empty one after a warning.
    QRect watchTheBox()
    {
        std::optional<XWindow> first;
        if (!waitUntil([&] { return (first = display().window(GameOverCaption)).has_value(); }, XDisplay::Patience,
                       0ms)) {
            qWarning() << "no game-over box";
            return {};
        }
        const QDeadlineTimer second(1s);
        QRect frame;
        for (std::optional<XWindow> now = first; now; now = display().window(GameOverCaption)) {
            frame = display().frame(*now);
            const auto fault = [&](const QString& what) {
                qWarning().noquote() << "the box at" << describe(frame) << what << "(first seen at"
                                     << describe(first->geometry) << "as its client)";
                qInfo().noquote() << "the game's output:\n" << output();
                return QRect();
            };
            if (frame.intersects(score()))
                return fault(QStringLiteral("over the score display at ") + describe(score()));
            if (frame.intersects(labels()))
                return fault(QStringLiteral("over the Memory labels at ") + describe(labels()));
            if (!screen().contains(frame))
                return fault(QStringLiteral("off the screen"));
            if (now->geometry != first->geometry)
                return fault(QStringLiteral("moved or resized after it was first seen"));
            if (second.hasExpired())
                return frame;
        }
        qWarning() << "the box closed by itself";
        return {};
    }

    // Closes the box as a player does who has read it for a second, well past its key guard.
    bool closeTheBox()
    {
        return display().key(QStringLiteral("Return")) && display().waitForWindowGone(GameOverCaption);
    }
};

} // namespace

// The game-over box as a player meets it, with a window manager and without one, on an
// ordinary screen and on one of twice the density, on an idle machine and on a busy one:
// from its first showing the final score, the Memory level and the lit lamps stay in sight
// beside it, and it stays where the player puts it.
class TestGameOverBox : public QObject {
    Q_OBJECT

private slots:
    void theBoxLeavesTheScoreTheLevelAndTheLampsInSight_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<int>("scale");
        for (const char* desktop : {"none", "openbox", "xfwm4"})
            for (int scale : {1, 2})
                QTest::addRow("%s, scale %d", desktop, scale) << QString::fromLatin1(desktop) << scale;
    }
    void theBoxLeavesTheScoreTheLevelAndTheLampsInSight()
    {
        QFETCH(QString, desktop);
        QFETCH(int, scale);
        MemoryGame game;
        QVERIFY(game.start(desktop, scale));
        QVERIFY(game.endAGame());
        const QRect frame = game.watchTheBox();
        QVERIFY(!frame.isNull());
        const QImage shot = game.display().grab(game.screen());
        QDir().mkpath(QStringLiteral(SPARVIK_E2E_SHOTS));
        shot.save(QStringLiteral(SPARVIK_E2E_SHOTS "/game-over-box-%1-scale-%2.png").arg(desktop).arg(scale));
        // The screen has room below the window: the whole board stays in sight, its lamps lit.
        QVERIFY2(!frame.intersects(game.board()), qPrintable(describe(frame)));
        QVERIFY(limePixels(shot.copy(game.score())) > 0);
        QVERIFY(limePixels(shot.copy(game.labels())) > 0);
        QVERIFY(game.closeTheBox());
    }

    // Twenty game-overs in a row with every core busy: each box stands right at once.
    void everyBoxStandsRightOnABusyMachine()
    {
        const BusyCores busy;
        MemoryGame game;
        QVERIFY(game.start(QStringLiteral("openbox"), 1));
        for (int round = 1; round <= 20; ++round) {
            QVERIFY2(game.endAGame(), qPrintable(QString::number(round)));
            QVERIFY2(!game.watchTheBox().isNull(), qPrintable(QStringLiteral("game-over %1").arg(round)));
            QVERIFY(game.closeTheBox());
        }
    }

    // Dragged by its title bar to where it covers nothing, the box stays there.
    void theBoxStaysWhereThePlayerDropsIt()
    {
        MemoryGame game;
        QVERIFY(game.start(QStringLiteral("openbox"), 1));
        QVERIFY(game.endAGame());
        const QRect before = game.watchTheBox();
        QVERIFY(!before.isNull());
        const std::optional<XWindow> box = game.display().window(GameOverCaption);
        QVERIFY(box);
        // On the title bar, clear of the window's icon and buttons; dropped well away from the
        // screen's edges and from the main window, where the window manager would snap it.
        const QPoint grip(before.left() + before.width() / 3, (before.top() + box->geometry.top()) / 2);
        const QPoint dropped(60, 60);
        QVERIFY(game.display().drag(grip, grip + dropped - before.topLeft()));
        const auto where = [&] {
            const std::optional<XWindow> now = game.display().window(GameOverCaption);
            return now ? game.display().frame(*now).topLeft() : QPoint(-1, -1);
        };
        QVERIFY2(waitUntil([&] { return where() == dropped; }, XDisplay::Patience),
                 qPrintable(QStringLiteral("the box at %1,%2").arg(where().x()).arg(where().y())));
        const QDeadlineTimer twoSeconds(2s);
        while (!twoSeconds.hasExpired()) {
            const QPoint now = where();
            QVERIFY2(now == dropped, qPrintable(QStringLiteral("the box back at %1,%2").arg(now.x()).arg(now.y())));
        }
        QVERIFY(game.closeTheBox());
    }
};

QTEST_GUILESS_MAIN(TestGameOverBox)
#include "test_game_over_box.moc"
