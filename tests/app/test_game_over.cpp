// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_table.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/tables.h"
#include "support/test_main.h"
#include "timer.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

class TestGameOver : public QObject {
    Q_OBJECT

    static QString score() { return FormSparvik->LCDLabelScore->Caption(); }
    static bool entryOpen() { return FormTopTen->HC->EditNimi->isVisible(); }

    // Presses a lamp that is not the next one of the sequence.
    static void pressWrong()
    {
        const int next = gameState().Sequence[gameState().CorrectCount];
        Player::clickLamp(next == 0 ? 1 : 0);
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
            run.clock.advance(5000);
            litBehind = Player::litLamps();
            timerQuiet = !FormSparvik->Napit->FTimer->Enabled();
            QVERIFY(!FormSparvik->ButtonNewGame->isEnabled());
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
        run.writeFile("hiscrs.kvx", TableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 2, 2}));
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

    void beforeTheFirstTop10AnyPositiveScoreOpensTheHallOfFame_data()
    {
        // clang-format off
        QTest::addColumn<int>("tenth");
        QTest::addColumn<bool>("entry");
        QTest::newRow("the file's table qualifies") << 0 << true;
        QTest::newRow("the file's table does not") << 5 << false;
        // clang-format on
    }
    void beforeTheFirstTop10AnyPositiveScoreOpensTheHallOfFame()
    {
        QFETCH(int, tenth);
        QFETCH(bool, entry);
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", TableOfScores({9, 9, 9, 9, 9, 9, 9, 9, 9, tenth}));
        Player player(run);
        player.newGame();
        player.pressLitLamps(2);
        bool entryShown = !entry;
        run.modals.thenClose().then([&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(FormTopTen));
            entryShown = entryOpen();
        });
        pressWrong();
        QVERIFY(run.modals.done());
        QCOMPARE(entryShown, entry);
        QCOMPARE(score(), QStringLiteral("00"));
        QCOMPARE(FormSparvik->Napit->Tag, 0);
    }

    void afterAModeChangeTheLastShownTableDecides()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hitwis.kvx", TableOfScores({20, 19, 18, 17, 16, 15, 14, 13, 12, 11}));
        run.modals.thenClose();
        ProgramRun::click(FormSparvik->ButtonTop10); // Speedy's table: all zero
        Player player(run);
        player.chooseMode("Twisted");
        player.newGame();
        player.pressLitLamps(3);
        bool entryShown = true;
        QString caption;
        run.modals.thenClose().then([&](QWidget* w) {
            entryShown = entryOpen();
            caption = w->windowTitle();
        });
        pressWrong();
        QVERIFY(run.modals.done());
        QVERIFY(!entryShown);
        QCOMPARE(caption, QStringLiteral("Hall of Fame - Twisted"));
        QCOMPARE(LowestTopScore, 11);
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
        FormSparvik->LabelLevel->setText("7");
        FormSparvik->LabelLKM->setText("7");
        player.newGame();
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

    void aFailingTop10LeavesTheGameStateAsTheErrorFoundIt()
    {
        ProgramRun run;
        run.passSplash();
        QFile::remove(run.path("hiscrs.kvx"));
        Player player(run);
        player.newGame();
        player.pressLitLamps(1);
        QString error;
        run.modals.thenClose().then([&](QWidget* w) { error = ModalScript::describe(w); });
        pressWrong();
        QVERIFY(run.modals.done());
        QVERIFY(error.endsWith("File not found"));
        QCOMPARE(score(), QStringLiteral("01"));
        QCOMPARE(FormSparvik->Napit->Tag, 1);
        QVERIFY(FormSparvik->ButtonNewGame->isEnabled());
        player.newGame();
        QCOMPARE(score(), QStringLiteral("00"));
    }

    void aLampClickedBetweenGamesChangesNothing()
    {
        ProgramRun run;
        run.passSplash();
        FormSparvik->LCDLabelScore->SetCaption("00");
        Player::clickLamp(1);
        QVERIFY(run.modals.seen().isEmpty());
        QCOMPARE(FormSparvik->Napit->Tag, 0);
    }
};

SPARVIK_TEST_MAIN(TestGameOver)
#include "test_game_over.moc"
