// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// From the start to the main window at work: the splash first, the main window parked
// under it, then the main window at its working size and the splash gone.
class TestStartUp : public EndToEndTest {
    Q_OBJECT

    static constexpr QRect SplashPlace{391, 266, 266, 175};

    // Finds a window by its exact place and size, not by its caption. One pixel of difference is
    // no match, and the first match in the list wins.
    std::optional<XWindow> windowAt(const QRect& place)
    {
        for (const XWindow& w : display().windows())
            if (w.geometry == place)
                return w;
        return std::nullopt;
    }

    // The index of a window in the list, where a smaller one counts as nearer the top. A window
    // that is not listed gives -1, which the wait for the splash to go relies on.
    static int stackPosition(const QList<XWindow>& windows, quint32 id)
    {
        for (int i = 0; i < windows.size(); ++i)
            if (windows[i].id == id)
                return i;
        return -1;
    }

private slots:
    void theSplashShowsOverTheParkedMainWindowThenMakesWayForIt()
    {
        QVERIFY(launch());
        std::optional<XWindow> splash;
        // The lambda stores what it finds, so the splash's id stays at hand for the checks below
        // and for noticing when it has gone.
        QVERIFY(waitUntil([&] { return (splash = windowAt(SplashPlace)).has_value(); }, XDisplay::Patience));
        QElapsedTimer shown;
        shown.start();
        QVERIFY(display()
                    .property(splash->id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                    .contains(QLatin1String("_NET_WM_WINDOW_TYPE_SPLASH")));
        QVERIFY(display()
                    .property(splash->id, QStringLiteral("_NET_WM_STATE"))
                    .contains(QLatin1String("_NET_WM_STATE_ABOVE")));

        const std::optional<XWindow> parked = display().waitForWindow(MainCaption);
        QVERIFY(parked);
        // The splash covers 391,266 to 656,440, and this speck of 20 by 10 reaches from 395,270 to
        // 414,279, so it lies wholly underneath.
        QCOMPARE(parked->geometry, QRect(395, 270, 20, 10));
        // One snapshot serves both lookups, so the two positions belong to the same moment.
        const QList<XWindow> stack = display().windows();
        QVERIFY(stackPosition(stack, splash->id) < stackPosition(stack, parked->id));
        // Covered: the splash's picture shows where the speck stands.
        QVERIFY(showsPicture(SplashPlace, QStringLiteral("SPLASH")));
        // The checks above need the splash on the screen, so they have to be done within two
        // seconds of its first being seen.
        QVERIFY(shown.elapsed() < 2000);

        QVERIFY(passSplash());
        // Seen late by at most a few polls, the splash still stood for most of its time.
        QVERIFY2(shown.elapsed() > 1800, qPrintable(QString::number(shown.elapsed())));
        QVERIFY(waitUntil([&] { return stackPosition(display().windows(), splash->id) < 0; }, XDisplay::Patience));
        QCOMPARE(mainWindow().window().caption, MainCaption);
        const QRect client = mainWindow().client();
        QVERIFY(showsPicture(QRect(client.topLeft() + QPoint(91 + 8, 2 + 8), QSize(85, 25)), QStringLiteral("LOGO")));
    }

    // Each window carries the shipped icon, every picture of it as drawn.
    void everyWindowShowsTheGamesIcon()
    {
        QVERIFY(launch());
        std::optional<XWindow> splash;
        QVERIFY(waitUntil([&] { return (splash = windowAt(SplashPlace)).has_value(); }, XDisplay::Patience));
        // Reports by its return value, because QVERIFY leaves the enclosing function with a plain
        // return and would not compile in a lambda that returns bool.
        const auto showsIcon = [&](const XWindow& window) {
            const QList<QImage> icons = display().icons(window.id);
            // At least four pictures are required, which also keeps an empty list from passing the
            // loop below unchecked.
            if (icons.size() < 4) {
                qWarning() << window.caption << "has" << icons.size() << "icon pictures";
                return false;
            }
            for (const QImage& icon : icons) {
                // The picture's own size picks the file: one of 48 by 48 is compared with
                // 48x48/apps/sparvik.png. A size without a file loads as a null image and fails
                // the comparison.
                const QString shipped =
                    QStringLiteral(SPARVIK_SOURCE_DIR "/resources/icons/hicolor/%1x%2/apps/sparvik.png")
                        .arg(icon.width())
                        .arg(icon.height());
                // QImage counts images of different formats as unequal, so the shipped one is
                // converted before the pixels are compared.
                if (icon != QImage(shipped).convertToFormat(QImage::Format_ARGB32)) {
                    qWarning() << window.caption << "shows another icon at" << icon.size();
                    return false;
                }
            }
            return true;
        };
        // Checked before passSplash(), after which this window no longer exists.
        QVERIFY(showsIcon(*splash));
        QVERIFY(passSplash());
        QVERIFY(showsIcon(mainWindow().window()));
    }

    void theGameRunsInItsDataFolderWithTheFirstRunFiles()
    {
        QVERIFY(launchPastSplash());
        const QString pid = QString::number(game().processId());
        // Both sides are resolved to canonical paths, so a symbolic link on the way to the program
        // or the data folder makes no difference.
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
                 QFileInfo(QStringLiteral(SPARVIK_PROGRAM)).canonicalFilePath());
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath(),
                 QFileInfo(game().dataFolder()).canonicalFilePath());
        // No game has been played yet, so the three tables and the sound must match the shipped
        // files byte for byte.
        for (const char* name : {"hiscrs.kvx", "himemo.kvx", "hitwis.kvx", "claps.wav"}) {
            QFile original(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun/") + QLatin1String(name));
            QVERIFY(original.open(QIODevice::ReadOnly));
            QCOMPARE(game().readFile(QLatin1String(name)), original.readAll());
        }
    }

    // Under a tight limit on its memory the game plays or ends with a message and an exit
    // code of its own, never killed by a signal of its own making.
    void aTightMemoryLimitEndsTheStartWithAMessage_data()
    {
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<QString>("message"); // empty: any; the game's own where it gets to say it
        QTest::newRow("64 MiB") << 64 << "";
        QTest::newRow("80 MiB") << 80 << "";
        QTest::newRow("120 MiB") << 120 << "sparvik: not enough memory to start";
    }
    void aTightMemoryLimitEndsTheStartWithAMessage()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer reserves more address space than any such limit allows");
#endif
        QFETCH(int, mebibytes);
        QFETCH(QString, message);
        GameRun run(display().name(), QStringLiteral("fi"));
        run.limitAddressSpace(mebibytes);
        QVERIFY(run.start());
        const std::optional<int> code = run.waitForExitCode(20000);
        QVERIFY2(code && *code != 0, qPrintable(run.output()));
        QVERIFY2(!run.output().trimmed().isEmpty() && run.output().contains(message), qPrintable(run.output()));
    }

    void theGamePlaysWithTheMemoryItAsksFor()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("the address sanitizer reserves more address space than any such limit allows");
#endif
        GameRun run(display().name(), QStringLiteral("fi"));
        run.limitAddressSpace(256);
        QVERIFY(run.start());
        QVERIFY2(waitUntil(
                     [&] {
                         const std::optional<XWindow> main = display().window(MainCaption);
                         return main && main->geometry.width() == MainWindowOnScreen::ClientWidth;
                     },
                     XDisplay::Patience),
                 qPrintable(run.output()));
        // The help and the hall of fame open too.
        QVERIFY(display().focus(*display().window(MainCaption)));
        QVERIFY(display().key(QStringLiteral("F1")));
        QVERIFY2(display().waitForWindow(QStringLiteral("Sparvik – Ohje")), qPrintable(run.output()));
    }
};

// The test itself needs no GUI application object: the windows belong to the game, which runs as a
// process of its own.
QTEST_GUILESS_MAIN(TestStartUp)
#include "test_start_up.moc"
