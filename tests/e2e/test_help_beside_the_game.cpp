// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_game.h"
#include "wait_until.h"

#include <QTest>

// The help as a player opens it after moving the game about the screen: each time beside the
// game where it stands now and wholly on the screen, and where no side has room, never over
// the game's title bar, menu bar or score display.
class TestHelpBesideTheGame : public QObject {
    Q_OBJECT

    static inline const QString HelpCaption = QStringLiteral("Sparvik – Ohje");

private slots:
    void theHelpOpensBesideTheGameWhereverItStands_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QSize>("screen"); // in the design's pixels
        QTest::addColumn<int>("scale");
        for (const char* desktop : {"none", "openbox", "xfwm4"}) {
            QTest::addRow("%s, 1280x1024", desktop) << QString::fromLatin1(desktop) << QSize(1280, 1024) << 1;
            QTest::addRow("%s, 1920x1080 at scale 2", desktop) << QString::fromLatin1(desktop) << QSize(960, 540) << 2;
        }
    }
    void theHelpOpensBesideTheGameWhereverItStands()
    {
        QFETCH(QString, desktop);
        QFETCH(QSize, screen);
        QFETCH(int, scale);
        DesktopGame game;
        QVERIFY(game.start(desktop, scale, screen));
        const QRect area = game.screen();
        const QSize size = game.mainFrame().size();
        // The designed place first, then each corner of the screen.
        const QPoint places[] = {game.mainFrame().topLeft(), area.topLeft(),
                                 QPoint(area.right() + 1 - size.width(), area.top()),
                                 QPoint(area.left(), area.bottom() + 1 - size.height()),
                                 area.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())};
        for (const QPoint& place : places) {
            QVERIFY2(game.moveMainWindow(place), qPrintable(describe(game.mainFrame())));
            QVERIFY(game.display().focus(game.mainWindow()));
            QVERIFY(game.display().key(QStringLiteral("F1")));
            std::optional<XWindow> help;
            QRect frame;
            // As the window manager frames it.
            QVERIFY(waitUntil(
                [&] {
                    help = game.display().window(HelpCaption);
                    return help && (desktop == u"none" || (frame = game.display().frame(*help)) != help->geometry);
                },
                XDisplay::Patience));
            frame = game.display().frame(*help);
            const QString where =
                QStringLiteral("the help at %1 beside the game at %2").arg(describe(frame), describe(game.mainFrame()));
            QVERIFY2(area.contains(frame), qPrintable(where));
            QVERIFY2(!frame.intersects(game.titleAndMenuBars()), qPrintable(where));
            QVERIFY2(!frame.intersects(game.score()), qPrintable(where));
            // A screen of 1280x1024 leaves room beside the game in a corner.
            if (scale == 1 && place != places[0])
                QVERIFY2(!frame.intersects(game.mainFrame()), qPrintable(where));
            QVERIFY(game.display().key(QStringLiteral("Escape")));
            QVERIFY(game.display().waitForWindowGone(HelpCaption));
        }
    }
};

QTEST_GUILESS_MAIN(TestHelpBesideTheGame)
#include "test_help_beside_the_game.moc"
