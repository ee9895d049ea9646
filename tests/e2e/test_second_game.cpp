// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

// A second game on one X display stands a step apart from the first; a game alone keeps its
// designed places. The display itself keeps the slots, so nothing in the runtime folder, and
// no spelling of the display's name, changes where a game stands or keeps it from starting.
class TestSecondGame : public EndToEndTest {
    Q_OBJECT

    static constexpr QPoint DesignedPlace{205, 210};
    static constexpr QPoint SlotStep{32, 32};
    // A start that nothing holds up shows the main window well within this, even on a
    // loaded machine; a start held up by a file is held for ever.
    static constexpr std::chrono::milliseconds Prompt = std::chrono::seconds(3);

    // The main windows of the games on the display, at their working size.
    QList<QPoint> mainWindowPlaces()
    {
        QList<QPoint> places;
        for (const XWindow& window : display().windows())
            if (window.caption == MainCaption && window.geometry.width() == MainWindowOnScreen::ClientWidth
                && window.geometry.height() > MainWindowOnScreen::ClientHeight)
                places << window.geometry.topLeft();
        std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
        return places;
    }

    // Puts a node of this kind where a game of an earlier release kept its first slot's lock
    // for a display of this name.
    static bool plantAtOldSlotName(const QString& runtimeFolder, const QString& displayName, const QString& kind)
    {
        QString key = displayName;
        key.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
        key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
        const QString path = QDir(runtimeFolder).filePath(QStringLiteral("sparvik-x11-%1-0.lock").arg(key));
        if (const QFileInfo planted(path); planted.exists() || planted.isSymLink())
            return true; // planted for another spelling of the same name
        if (kind == QLatin1String("fifo"))
            return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (kind == QLatin1String("zero"))
            return QFile::link(QStringLiteral("/dev/zero"), path);
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path);
        QFile junk(path);
        return junk.open(QIODevice::WriteOnly) && junk.write(QByteArray(4096, '\x7f')) == 4096;
    }

private slots:
    void whateverStandsUnderAnOldSlotNameIsIgnored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("firstSpelling");
        QTest::addColumn<QString>("secondSpelling");
        QTest::newRow("FIFO") << "fifo"
                              << ":%1"
                              << "unix:%1";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "unix:%1"
                                           << ":%1.0";
        QTest::newRow("folder") << "folder"
                                << ":%1.0"
                                << ":%1";
        QTest::newRow("junk") << "junk"
                              << ":%1"
                              << ":%1.0";
    }
    void whateverStandsUnderAnOldSlotNameIsIgnored()
    {
        QFETCH(QString, kind);
        QFETCH(QString, firstSpelling);
        QFETCH(QString, secondSpelling);
        const QString number = display().name().mid(display().name().indexOf(QLatin1Char(':')) + 1);
        const QString firstDisplay = firstSpelling.arg(number);
        const QString secondDisplay = secondSpelling.arg(number);

        GameRun first(firstDisplay, QStringLiteral("fi"));
        for (const QString& spelling : {firstDisplay, secondDisplay})
            QVERIFY(plantAtOldSlotName(first.runtimeFolder(), spelling, kind));
        QVERIFY(first.start());
        QVERIFY2(display().waitForWindow(MainCaption, Prompt), qPrintable(first.output()));
        // Alone, the game stands at its designed place.
        QList<QPoint> places;
        QVERIFY(waitUntil([&] { return (places = mainWindowPlaces()).size() == 1; }, XDisplay::Patience));
        QCOMPARE(places.first(), DesignedPlace);

        // A second game, however it spells the display, stands one step apart.
        GameRun second(secondDisplay, QStringLiteral("fi"));
        second.shareRuntimeFolder(first);
        QVERIFY(second.start());
        QVERIFY2(waitUntil([&] { return (places = mainWindowPlaces()).size() == 2; }, XDisplay::Patience),
                 qPrintable(second.output()));
        QCOMPARE(places, (QList<QPoint>{DesignedPlace, DesignedPlace + SlotStep}));
    }

    // A slot ends with its game: the next game alone takes the designed place again.
    void aSlotEndsWithItsGame()
    {
        GameRun first(display().name(), QStringLiteral("fi"));
        QVERIFY(first.start());
        QList<QPoint> places;
        QVERIFY(waitUntil([&] { return (places = mainWindowPlaces()).size() == 1; }, XDisplay::Patience));
        GameRun second(display().name(), QStringLiteral("fi"));
        QVERIFY(second.start());
        QVERIFY(waitUntil([&] { return (places = mainWindowPlaces()).size() == 2; }, XDisplay::Patience));
        QCOMPARE(places.last(), DesignedPlace + SlotStep);

        // The first game killed, as a crash ends it: its slot is free for the next one.
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(waitUntil([&] { return mainWindowPlaces() == QList<QPoint>{DesignedPlace + SlotStep}; },
                          XDisplay::Patience));
        GameRun third(display().name(), QStringLiteral("fi"));
        QVERIFY(third.start());
        QVERIFY(waitUntil([&] { return mainWindowPlaces().size() == 2; }, XDisplay::Patience));
        QCOMPARE(mainWindowPlaces(), (QList<QPoint>{DesignedPlace, DesignedPlace + SlotStep}));
    }
};

QTEST_GUILESS_MAIN(TestSecondGame)
#include "test_second_game.moc"
