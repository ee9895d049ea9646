// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_mode.h"

#include <QSet>
#include <QTest>
#include <climits>

class TestGameMode : public QObject {
    Q_OBJECT

private slots:
    // A Tag that holds no mode, an old file's or a stray value's, is no game.
    void aTagNamesAModeOnlyFromOneToThree_data()
    {
        // clang-format off
        QTest::addColumn<int>("tag");
        QTest::addColumn<GameMode>("mode");
        QTest::newRow("no game") << 0 << GameMode::None;
        QTest::newRow("Speedy") << 1 << GameMode::Speedy;
        QTest::newRow("Memory") << 2 << GameMode::Memory;
        QTest::newRow("Twisted") << 3 << GameMode::Twisted;
        QTest::newRow("past the last") << 4 << GameMode::None;
        QTest::newRow("negative") << -1 << GameMode::None;
        QTest::newRow("smallest") << INT_MIN << GameMode::None;
        QTest::newRow("largest") << INT_MAX << GameMode::None;
        // clang-format on
    }
    void aTagNamesAModeOnlyFromOneToThree()
    {
        QFETCH(int, tag);
        QFETCH(GameMode, mode);
        QCOMPARE(gameModeOf(tag), mode);
    }

    // Each mode finds its own entry, in the order of the mode choice, and no two modes
    // share a table file or a hall-of-fame caption.
    void eachModeHasAnEntryOfItsOwn()
    {
        QSet<QString> files;
        QSet<QString> captions;
        for (int k = 0; k < int(gameModes().size()); ++k) {
            const GameModeInfo& info = gameModes()[k];
            QCOMPARE(tagOf(info.mode), k + 1);
            QCOMPARE(&gameModeInfo(info.mode), &info);
            files.insert(info.tableFile);
            captions.insert(info.hallOfFameCaption);
        }
        QCOMPARE(files.size(), 3);
        QCOMPARE(captions.size(), 3);
    }
};

QTEST_APPLESS_MAIN(TestGameMode)
#include "test_game_mode.moc"
