// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"
#include "end_to_end_test.h"
#include "wait_until.h"
#include "window_manager.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <utility>

// The game's windows as a window manager sees them: every secondary window a dialog of the
// main window, the help out of the way and closed from the keyboard, a second game apart
// from the first.
class TestDialogsOnADesktop : public EndToEndTest {
    Q_OBJECT

    static const QString HelpCaption;
    // Openbox's title bar: the window's icon on the left, three buttons on the right.
    static constexpr int TitleIconRoom = 22;
    static constexpr int TitleButtonsRoom = 60;

    // The main window at its working size, past the splash, under a window manager.
    std::optional<XWindow> framedMainWindow()
    {
        std::optional<XWindow> main;
        if (!waitUntil(
                [&] {
                    main = display().window(MainCaption);
                    return main && main->geometry.width() == MainWindowOnScreen::ClientWidth;
                },
                XDisplay::Patience))
            return std::nullopt;
        return main;
    }

    // How wide the window manager draws a window's title: the span of the light text on
    // the active title bar, between the window's icon and its buttons.
    int titleWidth(const XWindow& window)
    {
        const QRect frame = display().frame(window);
        const int titleBar = window.geometry.top() - frame.top();
        const QImage bar = display().grab(QRect(frame.left() + TitleIconRoom, frame.top() + 2,
                                                frame.width() - TitleIconRoom - TitleButtonsRoom, titleBar - 4));
        int first = bar.width(), last = -1;
        for (int x = 0; x < bar.width(); ++x)
            for (int y = 0; y < bar.height(); ++y) {
                const QColor c = bar.pixelColor(x, y);
                if (std::min({c.red(), c.green(), c.blue()}) >= 200) {
                    first = std::min(first, x);
                    last = x;
                }
            }
        return last - first + 1;
    }

    // The same title on a window wide enough for any caption: what the whole title takes,
    // once the window manager has drawn it (polled until it is `expected`, or the time is up).
    int wholeTitleWidth(const QString& caption, int expected)
    {
        static const QString ReferenceCaption = QStringLiteral("reference");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display().name());
        QProcess reference;
        reference.setProcessEnvironment(environment);
        reference.setStandardErrorFile(QProcess::nullDevice());
        endWithThisProgram(reference);
        reference.start(QStringLiteral("xmessage"),
                        {QStringLiteral("-title"), ReferenceCaption, QStringLiteral("-geometry"),
                         QStringLiteral("900x60+10+600"), QStringLiteral(" ")});
        std::optional<XWindow> window;
        int width = -1;
        if (reference.waitForStarted() && (window = display().waitForFocusedWindow(ReferenceCaption))) {
            // In UTF-8, which the old title property cannot carry.
            QProcess title;
            title.setProcessEnvironment(environment);
            title.start(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), QString::number(window->id), QStringLiteral("-f"),
                         QStringLiteral("_NET_WM_NAME"), QStringLiteral("8u"), QStringLiteral("-set"),
                         QStringLiteral("_NET_WM_NAME"), caption});
            if (title.waitForFinished())
                waitUntil([&] { return (width = titleWidth(*window)) == expected; }, std::chrono::seconds(5));
        }
        stopProcess(reference);
        return width;
    }

    // The window's frame once the window manager has drawn it and left it in place: the same
    // in two looks a moment apart.
    std::optional<QRect> settledFrame(const QString& caption)
    {
        QRect frame;
        bool drawn = false;
        const bool settled = waitUntil(
            [&] {
                const std::optional<XWindow> window = display().window(caption);
                const QRect now = window ? display().frame(*window) : QRect();
                const bool same = drawn && now == frame;
                drawn = window && now != window->geometry;
                frame = now;
                return same;
            },
            XDisplay::Patience, std::chrono::milliseconds(300));
        if (!settled)
            qWarning().noquote() << "no settled frame for" << caption;
        return settled ? std::optional(frame) : std::nullopt;
    }

    // Closes the window with the keys as a player does: again if it stays, since a window
    // ignores the keys of its first moments on the screen.
    bool close(const QString& caption, const QString& keys)
    {
        return waitUntil(
            [&] {
                return display().key(keys)
                    && waitUntil([&] { return !display().window(caption); }, std::chrono::seconds(1));
            },
            XDisplay::Patience);
    }

    static QString describe(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void everySecondaryWindowIsADialogOfTheGame_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("closeKeys");
        QTest::addColumn<bool>("fixedSize");
        // clang-format off
        QTest::newRow("about box")      << "alt+o t" << "Tietoja Sparvikista"   << "Return" << true;
        QTest::newRow("controls")       << "F8"      << "Ohjaimet"              << "Return" << true;
        QTest::newRow("hall of fame")   << "alt+p t" << "Hall of Fame - Speedy" << "Escape" << true;
        QTest::newRow("game over")      << "F2 q"    << "              ***  Game over  ***" << "Return" << true;
        QTest::newRow("error box")      << "alt+p t" << "Sparvik"               << "Return" << true;
        QTest::newRow("help viewer")    << "F1"      << HelpCaption             << "Escape" << false;
        // clang-format on
    }

    void everySecondaryWindowIsADialogOfTheGame()
    {
        QFETCH(QString, keys);
        QFETCH(QString, caption);
        QFETCH(QString, closeKeys);
        QFETCH(bool, fixedSize);
        WindowManager openbox;
        QString error;
        QVERIFY2(openbox.start(display().name(), &error), qPrintable(error));
        QVERIFY(launch());
        const std::optional<XWindow> main = framedMainWindow();
        QVERIFY(main);
        // The main window is fixed-size: nothing to maximise.
        QVERIFY(!display().property(main->id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(u"MAXIMIZE"));
        if (caption == u"Sparvik") {
            // A table that cannot be read: the Top 10 command's error box.
            const QString table = QDir(game().dataFolder()).filePath(QStringLiteral("hiscrs.kvx"));
            QVERIFY(QFile::remove(table) && QDir().mkdir(table));
        }
        QVERIFY(display().key(keys));
        const std::optional<XWindow> dialog = display().waitForFocusedWindow(caption);
        QVERIFY(dialog);
        QVERIFY(
            display().property(dialog->id, QStringLiteral("WM_TRANSIENT_FOR")).endsWith(QString::number(main->id, 16)));
        QVERIFY(display()
                    .property(dialog->id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                    .contains(u"= _NET_WM_WINDOW_TYPE_DIALOG"));
        const QString actions = display().property(dialog->id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY2(actions.contains(u"_NET_WM_ACTION_CLOSE"), qPrintable(actions));
        if (fixedSize)
            QVERIFY2(!actions.contains(u"MAXIMIZE"), qPrintable(actions));
        QVERIFY(QRect(0, 0, XServer::ScreenWidth, XServer::ScreenHeight).contains(display().frame(*dialog)));
        const int title = titleWidth(*dialog);
        // A window ignores the keys of its first moments on the screen, typed before the
        // player could see it.
        waitOutKeyGuard();
        QVERIFY(display().key(closeKeys));
        QVERIFY(display().waitForWindowGone(caption));
        // Openbox gives every dialog an iconify and a maximise button beside its close box:
        // the width that the design fixes leaves this caption a few pixels short.
        if (caption == u"Hall of Fame - Speedy")
            QEXPECT_FAIL("hall of fame", "the designed width is too narrow under openbox", Continue);
        QCOMPARE(title, wholeTitleWidth(caption, title));
    }

    // The desktops a player meets: each window at its designed place, framed as the window
    // manager frames the game, and the player moves a dialog without moving the game.
    void theDialogsKeepTheirPlacesOnEveryDesktop_data()
    {
        QTest::addColumn<WindowManager::Kind>("kind");
        QTest::newRow("GNOME (mutter)") << WindowManager::Kind::Mutter;
        QTest::newRow("KDE (KWin)") << WindowManager::Kind::KWin;
    }

    void theDialogsKeepTheirPlacesOnEveryDesktop()
    {
        QFETCH(WindowManager::Kind, kind);
        WindowManager windowManager(kind);
        QString error;
        QVERIFY2(windowManager.start(display().name(), &error), qPrintable(error));
        GameRun game(display().name(), QStringLiteral("fi"));
        game.setDesktop(windowManager.desktop());
        QVERIFY(game.start());
        // The fixture's screenshot comes after this game and its window manager have ended.
        const auto shot = qScopeGuard([&] {
            if (!QTest::currentTestFailed())
                return;
            QDir().mkpath(QStringLiteral(SPARVIK_E2E_SHOTS));
            const QString file = QStringLiteral(SPARVIK_E2E_SHOTS "/dialogs-on-%1.png").arg(windowManager.desktop());
            if (display().grabScreen().save(file))
                qInfo().noquote() << "screenshot:" << file << "\nthe game's output:\n" << game.output();
        });
        QVERIFY(framedMainWindow());
        std::optional<QRect> mainFrame = settledFrame(MainCaption);
        QVERIFY(mainFrame);
        const std::optional<XWindow> main = display().window(MainCaption);
        QVERIFY(main && display().focus(*main));
        const QRect screen(0, 0, XServer::ScreenWidth, XServer::ScreenHeight);
        const auto centred = [&](const QRect& frame) {
            return QRect(QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2),
                         frame.size());
        };

        // Centred on the screen, frame and all, at their first showing.
        for (const auto& [keys, caption] : {std::pair(QStringLiteral("alt+o t"), QStringLiteral("Tietoja Sparvikista")),
                                            std::pair(QStringLiteral("F8"), QStringLiteral("Ohjaimet"))}) {
            QVERIFY2(display().waitForFocusedWindow(MainCaption) && display().key(keys), qPrintable(caption));
            QVERIFY(display().waitForFocusedWindow(caption));
            const std::optional<QRect> frame = settledFrame(caption);
            QVERIFY(frame);
            QVERIFY2(*frame == centred(*frame), qPrintable(caption + QStringLiteral(" at ") + describe(*frame)));
            // Enter closes both, whatever the desktop's theme does with it.
            QVERIFY2(close(caption, QStringLiteral("Return")), qPrintable(caption));
        }

        // Beside the main window's frame.
        QVERIFY(display().waitForFocusedWindow(MainCaption) && display().key(QStringLiteral("alt+p t")));
        const QString hall = QStringLiteral("Hall of Fame - Speedy");
        QVERIFY(display().waitForFocusedWindow(hall));
        const std::optional<QRect> hallFrame = settledFrame(hall);
        QVERIFY(hallFrame);
        QCOMPARE(hallFrame->topLeft(), mainFrame->topLeft() + QPoint(200, 10));
        QVERIFY(close(hall, QStringLiteral("Escape")));

        // The game-over box of a Memory game, clear of the final score and the level.
        const MainWindowOnScreen onScreen(display(), *main);
        const QRect score(onScreen.client().topLeft() + QPoint(91 + 224, 2 + 16), QSize(70, 52));
        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(display().click(onScreen.modeItem(1)));
        QVERIFY(display().key(QStringLiteral("F2")));
        QVERIFY(display().key(QStringLiteral("q")));
        const QString gameOver = QStringLiteral("              ***  Game over  ***");
        QVERIFY(display().waitForFocusedWindow(gameOver));
        std::optional<QRect> box = settledFrame(gameOver);
        QVERIFY(box);
        QVERIFY2(!box->intersects(score), qPrintable(describe(*box)));
        QVERIFY2(!box->intersects(onScreen.levelLabels()), qPrintable(describe(*box)));

        // Dragged by its title bar, the box goes where it is dropped, and the game stays. Up
        // over the board: it stands at the screen's foot, and clear of every edge a window
        // manager snaps to.
        const QPoint grip(box->center().x(), box->top() + (main->geometry.top() - mainFrame->top()) / 2);
        const QPoint moved(0, -150);
        QVERIFY(display().drag(grip, grip + moved));
        const std::optional<QRect> dropped = settledFrame(gameOver);
        QVERIFY(dropped);
        QCOMPARE(dropped->topLeft(), box->topLeft() + moved);
        QCOMPARE(settledFrame(MainCaption), mainFrame);

        // Minimised, the box comes back at once, and the game stays: it waits for the box.
        const std::optional<XWindow> boxWindow = display().window(gameOver);
        QVERIFY(boxWindow && display().minimize(*boxWindow));
        const auto inSight = [&] {
            const std::optional<XWindow> now = display().window(gameOver);
            const std::optional<XWindow> game = display().window(MainCaption);
            return now && display().focusedWindow() == now->id && game
                && !display().property(game->id, QStringLiteral("_NET_WM_STATE")).contains(u"HIDDEN");
        };
        bool seen = false;
        QVERIFY(waitUntil([&] { return std::exchange(seen, inSight()) && seen; }, XDisplay::Patience,
                          std::chrono::milliseconds(300)));
        QCOMPARE(settledFrame(MainCaption), mainFrame);
        QVERIFY(close(gameOver, QStringLiteral("Return")));
        QVERIFY(display().waitForFocusedWindow(MainCaption));
    }

    // Escape and Ctrl+W, where no window manager gives the viewer a close box.
    void theHelpClosesFromTheKeyboardWithoutAWindowManager()
    {
        QVERIFY(launchPastSplash());
        for (const QString& keys : {QStringLiteral("Escape"), QStringLiteral("ctrl+w")}) {
            QVERIFY(display().key(QStringLiteral("F1")));
            QVERIFY(display().waitForFocusedWindow(HelpCaption));
            QVERIFY(display().key(keys));
            QVERIFY2(display().waitForWindowGone(HelpCaption), qPrintable(keys));
            QVERIFY(display().waitForFocusedWindow(MainCaption));
        }
    }

    // At scale 2 the game is wider than the screen; the viewer still fits on it, frame and all.
    void theHelpFitsTheScreenAtScaleTwo()
    {
        WindowManager openbox;
        QString error;
        QVERIFY2(openbox.start(display().name(), &error), qPrintable(error));
        GameRun scaled(display().name(), QStringLiteral("fi"));
        scaled.setScale(2);
        QVERIFY(scaled.start());
        std::optional<XWindow> main;
        QVERIFY(waitUntil(
            [&] {
                main = display().window(MainCaption);
                return main && main->geometry.width() > XServer::ScreenWidth;
            },
            XDisplay::Patience));
        QVERIFY(display().key(QStringLiteral("F1")));
        QVERIFY(display().waitForWindow(HelpCaption));
        QRect frame;
        // Once the window manager has framed it.
        QVERIFY(waitUntil(
            [&] {
                const std::optional<XWindow> help = display().window(HelpCaption);
                return help && (frame = display().frame(*help)) != help->geometry;
            },
            XDisplay::Patience));
        QVERIFY2(
            QRect(0, 0, XServer::ScreenWidth, XServer::ScreenHeight).contains(frame),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    // Two games on one desktop share its runtime folder; the second stands apart.
    void aSecondGameDoesNotHideTheFirst()
    {
        QVERIFY(launchPastSplash());
        GameRun second(display().name(), QStringLiteral("fi"));
        second.shareRuntimeFolder(game());
        QVERIFY(second.start());
        QList<QRect> mains;
        QVERIFY(waitUntil(
            [&] {
                mains.clear();
                for (const XWindow& window : display().windows())
                    if (window.caption == MainCaption && window.geometry.width() == MainWindowOnScreen::ClientWidth)
                        mains << window.geometry;
                return mains.size() == 2;
            },
            XDisplay::Patience));
        QVERIFY(!mains[0].contains(mains[1]) && !mains[1].contains(mains[0]));
        // The first game kept its designed place.
        QVERIFY(mains.contains(QRect(QPoint(205, 210), mainWindow().window().geometry.size())));
    }
};

const QString TestDialogsOnADesktop::HelpCaption = QStringLiteral("Sparvik – Ohje");

QTEST_GUILESS_MAIN(TestDialogsOnADesktop)
#include "test_dialogs_on_a_desktop.moc"
