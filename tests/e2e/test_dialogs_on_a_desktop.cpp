// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"
#include "wait_until.h"
#include "window_manager.h"

#include <QDir>
#include <QTest>

// The game's windows as a window manager sees them: every secondary window a dialog of the
// main window, the help out of the way and closed from the keyboard, a second game apart
// from the first.
class TestDialogsOnADesktop : public EndToEndTest {
    Q_OBJECT

    static const QString HelpCaption;

    // The main window at its working size, past the splash, under a window manager.
    std::optional<quint32> framedMainWindow()
    {
        std::optional<quint32> main;
        if (!waitUntil(
                [&] {
                    main = display().clientWindow(MainCaption);
                    return main && display().clientGeometry(*main).width() == MainWindowOnScreen::ClientWidth;
                },
                XDisplay::Patience))
            return std::nullopt;
        return main;
    }

    std::optional<quint32> waitForClient(const QString& caption)
    {
        std::optional<quint32> found;
        if (!waitUntil([&] { return (found = display().clientWindow(caption)).has_value(); }, XDisplay::Patience))
            qWarning().noquote() << "no window" << caption;
        return found;
    }

    // The frame around a window, from the extents that the window manager gives it.
    QRect frameOf(quint32 window)
    {
        const QString extents = display().property(window, QStringLiteral("_NET_FRAME_EXTENTS"));
        const QStringList values = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (values.size() != 4)
            return {};
        return display().clientGeometry(window).adjusted(-values[0].trimmed().toInt(), -values[2].trimmed().toInt(),
                                                         values[1].trimmed().toInt(), values[3].trimmed().toInt());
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
        QTest::newRow("error box")      << "alt+p t" << "Sparvik"               << "Return" << false;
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
        QVERIFY(openbox.start(display()));
        QVERIFY(launch());
        const std::optional<quint32> main = framedMainWindow();
        QVERIFY(main);
        // The main window is fixed-size: nothing to maximise.
        QVERIFY(!display().property(*main, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(u"MAXIMIZE"));
        if (caption == u"Sparvik") {
            // A table that cannot be read: the Top 10 command's error box.
            const QString table = QDir(game().dataFolder()).filePath(QStringLiteral("hiscrs.kvx"));
            QVERIFY(QFile::remove(table) && QDir().mkdir(table));
        }
        QVERIFY(display().key(keys));
        const std::optional<quint32> dialog = waitForClient(caption);
        QVERIFY(dialog);
        QVERIFY(display().property(*dialog, QStringLiteral("WM_TRANSIENT_FOR")).endsWith(QString::number(*main, 16)));
        QVERIFY(display()
                    .property(*dialog, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                    .contains(u"= _NET_WM_WINDOW_TYPE_DIALOG"));
        const QString actions = display().property(*dialog, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY2(actions.contains(u"_NET_WM_ACTION_CLOSE"), qPrintable(actions));
        if (fixedSize)
            QVERIFY2(!actions.contains(u"MAXIMIZE"), qPrintable(actions));
        QVERIFY(QRect(0, 0, XServer::ScreenWidth, XServer::ScreenHeight).contains(frameOf(*dialog)));
        QVERIFY(waitUntil([&] { return display().focusedWindow() == *dialog; }, XDisplay::Patience));
        // A window ignores the keys of its first moments on the screen, typed before the
        // player could see it; a player who sees it stay presses again.
        QVERIFY(waitUntil(
            [&] {
                return display().key(closeKeys)
                    && waitUntil([&] { return !display().clientWindow(caption); }, std::chrono::seconds(1));
            },
            XDisplay::Patience));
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
        QVERIFY(openbox.start(display()));
        GameRun scaled(display().name(), QStringLiteral("fi"));
        scaled.setVariable(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        QVERIFY(scaled.start());
        std::optional<quint32> main;
        QVERIFY(waitUntil(
            [&] {
                main = display().clientWindow(MainCaption);
                return main && display().clientGeometry(*main).width() > XServer::ScreenWidth;
            },
            XDisplay::Patience));
        QVERIFY(display().key(QStringLiteral("F1")));
        const std::optional<quint32> help = waitForClient(HelpCaption);
        QVERIFY(help);
        QRect frame;
        QVERIFY(waitUntil([&] { return !(frame = frameOf(*help)).isEmpty(); }, XDisplay::Patience));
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
        second.setVariable(QStringLiteral("XDG_RUNTIME_DIR"), game().runtimeFolder());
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
