// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"
#include "support/small_file_system.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <memory>

// A record taken at the keyboard the way players answer windows: the game-over box and the
// hall of fame closed with Enter or the space, and every later key leaving the files alone.
class TestRecords : public EndToEndTest {
    Q_OBJECT

private:
    // A Speedy game of `points` ended by a key bound to no lamp, its game-over box answered
    // with `key`: the hall of fame asks for the name.
    bool scoreARecord(int points, const QString& key = QStringLiteral("Return"))
    {
        if (!player().newGame())
            return false;
        for (int presses = 0; presses < points; ++presses)
            if (player().pressNextLamp() < 0)
                return false;
        return display().key(QStringLiteral("q")) && player().dismissGameOver(key)
            && player().see(QStringLiteral("Hall of Fame - Speedy"));
    }

private slots:
    void aRecordIsSavedOnceWhateverKeysFollow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Enter") << QStringLiteral("Return");
        QTest::newRow("space") << QStringLiteral("space");
    }
    void aRecordIsSavedOnceWhateverKeysFollow()
    {
        QFETCH(QString, key);
        const QString speedy = QStringLiteral("Hall of Fame - Speedy");
        const QString memory = QStringLiteral("Hall of Fame - Memory");
        QVERIFY(launchPastSplash());
        const QByteArray memoryTable = game().readFile(QStringLiteral("himemo.kvx"));

        QVERIFY(scoreARecord(3, key));
        QVERIFY(display().type(QStringLiteral("Bo")));
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().key(key)); // the confirmed entry is spent: this closes the window
        QVERIFY(display().waitForWindowGone(speedy));
        const QByteArray saved = game().readFile(QStringLiteral("hiscrs.kvx"));
        QVERIFY(tableStartsWith(saved, "Bo|3"));
        QCOMPARE(saved.count("Bo|"), 1);

        // Between games, in the same mode and in another, the same key only closes the table.
        for (const QString& caption : {speedy, memory}) {
            QVERIFY(display().waitForFocusedWindow(MainCaption));
            if (caption == memory)
                QVERIFY(player().chooseMode(1));
            QVERIFY(player().menuCommand(QStringLiteral("p"), QStringLiteral("t"))); // "Peli", "Top 10"
            QVERIFY(player().see(caption));
            QVERIFY(display().key(key));
            QVERIFY(display().waitForWindowGone(caption));
        }
        QCOMPARE(game().readFile(QStringLiteral("hiscrs.kvx")), saved);
        QCOMPARE(game().readFile(QStringLiteral("himemo.kvx")), memoryTable);
    }

    // The name typed with Alt combinations among the letters, and the table deleted while the
    // entry is open: the letters alone are the name, and the record makes the table afresh.
    void aRecordTypedWithAltKeysMakesADeletedTableAfresh()
    {
        const QString speedy = QStringLiteral("Hall of Fame - Speedy");
        QVERIFY(launchPastSplash());
        QVERIFY(scoreARecord(2));
        QVERIFY(QFile::remove(game().dataFolder() + QStringLiteral("/hiscrs.kvx")));
        QVERIFY(display().key(QStringLiteral("B alt+a o alt+shift+n alt+1")));
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().key(QStringLiteral("Escape")));
        QVERIFY(display().waitForWindowGone(speedy));
        QByteArray fresh = "Bo|2\r\n";
        for (int k = 2; k <= 10; ++k)
            fresh += " |0\r\n";
        QCOMPARE(game().readFile(QStringLiteral("hiscrs.kvx")), fresh);
    }

    // The data folder on a full disk: OK shows the error and keeps the entry with its name;
    // once there is room, OK saves the record, once.
    void aRecordRefusedByAFullDiskIsSavedWhenThereIsRoom()
    {
        const QString speedy = QStringLiteral("Hall of Fame - Speedy");
        std::unique_ptr<SmallFileSystem> disk;
        QVERIFY(launch(QStringLiteral("fi"), [&](const QString& folder) {
            QDir().mkpath(folder);
            disk = std::make_unique<SmallFileSystem>(folder, 1024);
        }));
        if (!disk->mounted())
            QSKIP("this user cannot mount a file system");
        QVERIFY(passSplash());
        const QByteArray table = game().readFile(QStringLiteral("hiscrs.kvx"));
        QVERIFY(!table.isEmpty());
        QVERIFY(scoreARecord(3));
        QVERIFY(display().type(QStringLiteral("Bo")));
        disk->fill();
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(player().see(QStringLiteral("Sparvik"))); // "Disk full"
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(display().waitForWindowGone(QStringLiteral("Sparvik")));
        QVERIFY(player().see(speedy));
        QCOMPARE(game().readFile(QStringLiteral("hiscrs.kvx")), table);

        disk->makeRoom();
        QVERIFY(display().key(QStringLiteral("Return")));
        QVERIFY(waitUntil([&] { return game().readFile(QStringLiteral("hiscrs.kvx")) != table; },
                          std::chrono::seconds(10)));
        QVERIFY(display().key(QStringLiteral("Return"))); // the entry is spent: this closes the window
        QVERIFY(display().waitForWindowGone(speedy));
        const QByteArray saved = game().readFile(QStringLiteral("hiscrs.kvx"));
        QVERIFY(tableStartsWith(saved, "Bo|3"));
        QCOMPARE(saved.count("Bo|"), 1);
        QCOMPARE(QDir(game().dataFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 (QStringList{"claps.wav", "himemo.kvx", "hiscrs.kvx", "hitwis.kvx"}));
    }

    // Asked to end, the game ends through its event loop, with nothing left half-done.
    void aGameAskedToEndEndsNormally()
    {
        QVERIFY(launchPastSplash());
        QCOMPARE(::kill(pid_t(game().processId()), SIGTERM), 0);
        QVERIFY2(game().waitForExit(10000), qPrintable(game().output()));
    }

    // A Polish player's name at the Polish layout, AltGr for ł and ż as on their keyboard,
    // a Super chord among the keys: the field writes the letters the file can hold.
    void aPolishNameKeepsItsLettersAsTheFileCanHoldThem()
    {
        const QString speedy = QStringLiteral("Hall of Fame - Speedy");
        QVERIFY(display().setKeyboardLayout(QStringLiteral("pl")));
        const auto finnishAgain = qScopeGuard([&] { display().setKeyboardLayout(QStringLiteral("fi")); });
        QVERIFY(launchPastSplash());
        QVERIFY(scoreARecord(2));
        QVERIFY(display().key(QStringLiteral("shift+p a w e ISO_Level3_Shift+l space super+s "
                                             "shift+ISO_Level3_Shift+z a k Return Escape")));
        QVERIFY(display().waitForWindowGone(speedy));
        QVERIFY(tableStartsWith(game().readFile(QStringLiteral("hiscrs.kvx")), "Pawel Zak|2"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
