// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"
#include "end_to_end_test.h"
#include "wait_until.h"
#include "window_manager.h"

#include <QDir>
#include <QProcess>
#include <QTest>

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
