// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "game_mode.h"
#include "high_score_table.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/tables.h"
#include "support/test_main.h"
#include "timer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <sys/stat.h>

class TestGameOver : public QObject {
    Q_OBJECT

    static QString score() { return FormSparvik->LCDLabelScore->Caption(); }
    static bool entryOpen() { return FormTopTen->HC->EditNimi->isVisible(); }

    // Presses a lamp that is not the next one of the sequence.
    static void pressWrong()
    {
        // CorrectCount is the index of the lamp due next: after two right presses it is
        // Sequence[2]. If lamp 0 is due, lamp 1 is pressed, otherwise lamp 0, so the press is
        // wrong for any sequence. The sequence must already hold an entry at that index.
        const int next = gameState().Sequence[gameState().CorrectCount];
        Player::clickLamp(next == 0 ? 1 : 0);
    }

    static QString tableOf(const QString& mode)
    {
        for (const GameModeInfo& info : gameModes())
            if (info.name == mode)
                return info.tableFile;
        // An unknown name gives a null string, which is why the "none" row is sorted out before
        // this is called.
        return {};
    }

    static QString describe(const QRect& r)
    {
        return QStringLiteral("the box at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Plays the running game to the score, ready for a wrong press.
    static void reachScore(Player& player, const QString& mode, int points)
    {
        // Outside Memory each lit lamp pressed is worth one point, so the points are simply the
        // number of presses.
        if (mode != QLatin1String("Memory")) {
            player.pressLitLamps(points);
            return;
        }
        // Finishing level n brings n points. For 3 points, level 1 leaves 2 and level 2 leaves 0,
        // and the loop stops at level 3. For 2 points, level 1 leaves 1, which is too few to
        // finish level 2, so one lamp of it is pressed below.
        for (int level = 1; points >= level; ++level) {
            QCOMPARE(player.playMemoryLevel().size(), level);
            points -= level;
        }
        // The showing is watched even when no points are left to earn, because presses during it
        // are ignored and the wrong press to come would be lost. The points left are fewer than
        // the level's lamps, so the level stays unfinished.
        const QList<int> shown = player.watchShowing();
        for (int i = 0; i < points; ++i)
            Player::clickLamp(shown.at(i));
    }

private slots:

    void theVeryFirstPressWrongShowsTheMessageOnly()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.newGame();
        QList<int> litBehind;
        bool timerQuiet = false;
        run.modals.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Painoit väärää nappia, pelaa uudelleen!"));
            QCOMPARE(box->windowTitle(), QStringLiteral("              ***  Game over  ***"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            // Lets five seconds of game time pass behind the open box, so a timer still running
            // would have had time to change the lamps.
            run.clock.advance(5000);
            litBehind = Player::litLamps();
            timerQuiet = !FormSparvik->Napit->FTimer->Enabled();
            QVERIFY(!FormSparvik->ButtonNewGame->isEnabled());
            // The game still counts as running while the box is open; Tag goes back to 0 only
            // after it closes.
            QCOMPARE(FormSparvik->Napit->Tag, 1);
        });
        Player::clickLamp(2); // before the first lamp
        QVERIFY(run.modals.done());
        QCOMPARE(litBehind, (QList<int>{0, 1, 2, 3}));
        QVERIFY(timerQuiet);
        QVERIFY(Player::litLamps().isEmpty());
        QCOMPARE(score(), QStringLiteral("00"));
        QCOMPARE(FormSparvik->Napit->Tag, 0);
        QVERIFY(FormSparvik->ButtonNewGame->isEnabled());
        QVERIFY(FormSparvik->MenuGame->menuAction()->isEnabled());
    }

    void aScoreEqualToTheTenthOpensNoHallOfFame()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", tableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 2, 2}));
        run.modals.thenClose();
        ProgramRun::click(FormSparvik->ButtonTop10); // loads the table: its tenth is 2
        Player player(run);
        player.newGame();
        player.pressLitLamps(2);
        run.modals.thenClose();
        pressWrong();
        QVERIFY(run.modals.done());
        QCOMPARE(run.modals.seen().size(), 2);
        QCOMPARE(score(), QStringLiteral("00"));
        QCOMPARE(LowestTopScore, 2);
    }

    void onlyAMemoryGameResetsTheLevelLabels_data()
    {
        // clang-format off
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("after");
        QTest::newRow("Memory") << "Memory" << "1";
        QTest::newRow("Speedy") << "Speedy" << "7";
        QTest::newRow("Twisted") << "Twisted" << "7";
        // clang-format on
    }
    void onlyAMemoryGameResetsTheLevelLabels()
    {
        QFETCH(QString, mode);
        QFETCH(QString, after);
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.chooseMode(mode);
        // 7 is a marker that shows whether the labels were touched: a Memory game must end with 1
        // in both, the other modes must leave the 7 standing.
        FormSparvik->LabelLevel->setText("7");
        FormSparvik->LabelLKM->setText("7");
        player.newGame();
        // pressWrong reads the lamp due next, so each mode is first brought to a point where a
        // press counts.
        if (mode == QLatin1String("Memory"))
            player.watchShowing(); // presses during the showing are ignored
        else
            QVERIFY(player.nextTick());
        run.modals.thenClose();
        pressWrong();
        QVERIFY(run.modals.done());
        QCOMPARE(FormSparvik->LabelLevel->text(), after);
        QCOMPARE(FormSparvik->LabelLKM->text(), after);
    }

    void aGameOverIsJudgedAgainstThePlayedModesOwnTable_data()
    {
        QTest::addColumn<QString>("shown"); // the mode whose hall of fame was shown last, if any
        QTest::addColumn<QString>("played");
        QTest::addColumn<int>("points"); // against the played mode's tenth place, 2
        for (const char* shown : {"none", "Speedy", "Memory", "Twisted"})
            for (const char* played : {"Speedy", "Memory", "Twisted"})
                for (const auto& [versus, score] : {std::pair("above", 3), {"equal", 2}, {"below", 1}})
                    QTest::addRow("%s shown, %s played, %s", shown, played, versus)
                        << QString::fromLatin1(shown) << QString::fromLatin1(played) << score;
    }
    void aGameOverIsJudgedAgainstThePlayedModesOwnTable()
    {
        QFETCH(QString, shown);
        QFETCH(QString, played);
        QFETCH(int, points);
        const bool record = points > 2;
        ProgramRun run;
        run.passSplash();
        Player player(run);
        const QByteArray playedTable = tableOfScores({9, 8, 7, 6, 5, 4, 3, 3, 2, 2});
        run.writeFile(tableOf(played), playedTable);
        // Another mode's table last shown that would decide the other way.
        if (shown != QLatin1String("none") && shown != played) {
            run.writeFile(tableOf(shown), tableOfScores(QList<int>(10, record ? 50 : 0)));
            player.chooseMode(shown);
            run.modals.thenClose();
            ProgramRun::click(FormSparvik->ButtonTop10);
            QVERIFY(run.modals.done());
        } else if (shown == played) {
            player.chooseMode(shown);
            run.modals.thenClose();
            ProgramRun::click(FormSparvik->ButtonTop10);
            QVERIFY(run.modals.done());
        }
        QMap<QString, QByteArray> expected;
        for (const GameModeInfo& mode : gameModes())
            expected[mode.tableFile] = run.readFile(mode.tableFile);
        player.chooseMode(played);
        player.newGame();
        reachScore(player, played, points);

        bool entryShown = false;
        run.modals.thenClose();
        if (record)
            run.modals.then([&](QWidget* w) {
                QCOMPARE(w->windowTitle(), "Hall of Fame - " + played);
                entryShown = entryOpen();
                ProgramRun::type("Ann");
                ProgramRun::key(Qt::Key_Return);
            });
        const qsizetype before = run.modals.seen().size();
        pressWrong();
        QVERIFY(run.modals.done());
        QCOMPARE(run.modals.seen().size() - before, record ? 2 : 1);
        QCOMPARE(entryShown, record);
        QCOMPARE(FormSparvik->Napit->Tag, 0);
        QCOMPARE(score(), QStringLiteral("00"));
        if (record)
            expected[tableOf(played)] = tableFile({{"p1", 9},
                                                   {"p2", 8},
                                                   {"p3", 7},
                                                   {"p4", 6},
                                                   {"p5", 5},
                                                   {"p6", 4},
                                                   {"Ann", 3},
                                                   {"p7", 3},
                                                   {"p8", 3},
                                                   {"p9", 2}});
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(run.readFile(it.key()), it.value());
    }

    void aGameOverEndsTheGameWhateverTheTableHolds_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("error"); // the end of the error box's text; empty for none
        QTest::newRow("damaged row 10") << "damaged"
                                        << "'abc' is not a valid integer value";
        QTest::newRow("damaged row 5") << "damaged above"
                                       << "'abc' is not a valid integer value";
        QTest::newRow("missing") << "missing"
                                 << "File not found";
        QTest::newRow("a FIFO") << "fifo"
                                << "File access denied";
        QTest::newRow("a folder") << "folder"
                                  << "File access denied";
        QTest::newRow("locked by another game") << "locked" << QString();
    }
    void aGameOverEndsTheGameWhateverTheTableHolds()
    {
        QFETCH(QString, table);
        QFETCH(QString, error);
        ProgramRun run;
        run.passSplash();
        const QString file = run.path("hiscrs.kvx");
        QFile::remove(file);
        QLockFile lock(file + ".lock");
        if (table == QLatin1String("damaged"))
            run.writeFile("hiscrs.kvx", tableOfScores({9, 9, 9, 9, 9, 9, 9, 9, 9, 0}).replace("p10|0", "J|abc"));
        else if (table == QLatin1String("damaged above"))
            run.writeFile("hiscrs.kvx", tableOfScores({9, 9, 9, 9, 0, 0, 0, 0, 0, 0}).replace("p5|0", "J|abc"));
        else if (table == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        else if (table == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(file));
        else if (table == QLatin1String("locked")) {
            run.writeFile("hiscrs.kvx", tableOfScores(QList<int>(10, 0)));
            QVERIFY(lock.tryLock(0));
        }
        Player player(run);
        for (int game = 0; game < 2; ++game) {
            player.newGame();
            player.pressLitLamps(2);
            QList<int> litBehindError;
            run.modals.thenClose();
            if (error.isEmpty()) // the hall of fame; the record is the lock's to refuse, later
                run.modals.thenClose();
            else
                run.modals.then([&](QWidget* w) {
                    QVERIFY(ModalScript::describe(w).endsWith(error));
                    litBehindError = Player::litLamps();
                });
            const qsizetype before = run.modals.seen().size();
            pressWrong();
            QVERIFY(run.modals.done());
            QCOMPARE(run.modals.seen().size() - before, 2);
            QVERIFY(litBehindError.isEmpty());
            QVERIFY(Player::litLamps().isEmpty());
            QCOMPARE(FormSparvik->Napit->Tag, 0);
            QCOMPARE(score(), QStringLiteral("00"));
            for (const QAction* command : {FormSparvik->MenuGame->menuAction(), FormSparvik->MenuOptions->menuAction(),
                                           FormSparvik->MenuHelp->menuAction()})
                QVERIFY(command->isEnabled());
            QVERIFY(FormSparvik->ButtonNewGame->isEnabled());
        }
        // F2 starts the next game at once.
        ProgramRun::key(Qt::Key_F2);
        QCOMPARE(FormSparvik->Napit->Tag, 1);
        QVERIFY(!FormSparvik->ButtonNewGame->isEnabled());
    }

    void theGameOverBoxLeavesTheScoreAndTheLevelInSight_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Speedy") << "Speedy";
        QTest::newRow("Memory") << "Memory";
    }
    void theGameOverBoxLeavesTheScoreAndTheLevelInSight()
    {
        QFETCH(QString, mode);
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.chooseMode(mode);
        player.newGame();
        reachScore(player, mode, 3);
        QRect box;
        QString shownScore;
        run.modals.then([&](QWidget* w) {
            box = w->frameGeometry();
            shownScore = score();
        });
        run.modals.thenClose();
        pressWrong();
        QVERIFY(run.modals.done());
        QCOMPARE(shownScore, QStringLiteral("03"));
        const QRect board(FormSparvik->Napit->mapToGlobal(QPoint(0, 0)), FormSparvik->Napit->size());
        QVERIFY2(FormSparvik->screen()->availableGeometry().contains(box), qPrintable(describe(box)));
        QVERIFY2(!box.intersects(board), qPrintable(describe(box)));
        for (const QWidget* inSight :
             std::initializer_list<const QWidget*>{FormSparvik->LCDLabelScore, FormSparvik->Label1,
                                                   FormSparvik->LabelLevel, FormSparvik->Label2, FormSparvik->LabelLKM})
            QVERIFY2(
                !box.intersects(QRect(inSight->mapToGlobal(QPoint(0, 0)), inSight->size())),
                qPrintable(describe(box) + " covers " + inSight->objectName() + inSight->metaObject()->className()));
    }

    void aLampClickedBetweenGamesChangesNothing()
    {
        ProgramRun run;
        run.passSplash();
        FormSparvik->LCDLabelScore->SetCaption("00");
        Player::clickLamp(1);
        // With no game running the click must not count as a wrong press, which would have opened
        // the game over box.
        QVERIFY(run.modals.seen().isEmpty());
        QCOMPARE(FormSparvik->Napit->Tag, 0);
    }
};

SPARVIK_TEST_MAIN(TestGameOver)
#include "test_game_over.moc"
