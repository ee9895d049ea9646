// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "form_sparvik.h"
#include "forms.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"

// Plays whole games through Player and compares the score display and the Memory labels with the
// number of right presses so far. One slot stays in the starting mode and crosses from two digits
// to three; the other climbs sixteen Memory levels.
class TestScoring : public QObject {
    Q_OBJECT

    static QString score() { return FormSparvik->LCDLabelScore->Caption(); }
    static QPair<QString, QString> levelLabels()
    {
        return {FormSparvik->LabelLevel->text(), FormSparvik->LabelLKM->text()};
    }

private slots:

    void eachRightPressCountsOnTheDisplay()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.newGame();
        // Totals, not steps: the loop presses only the difference, here 1, 8, 1, 89 and 1.
        const QList<QPair<int, QString>> checks{{1, "01"}, {9, "09"}, {10, "10"}, {99, "99"}, {100, "100"}};
        int pressed = 0;
        for (const auto& [presses, caption] : checks) {
            player.pressLitLamps(presses - pressed);
            pressed = presses;
            QCOMPARE(score(), caption);
            QCOMPARE(FormSparvik->LCDLabelScore->NoOfChars(), presses >= 100 ? 3 : 2);
        }
        // A press ahead of the lamps ends the game; the record goes to the hall of fame.
        run.modals.thenClose().then([](QWidget*) { ProgramRun::type("x"); });
        // Picks another of the four lamps, wrapping from 3 to 0.
        Player::clickLamp((Player::litLamps().first() + 1) % 4);
        QVERIFY(run.modals.done());
        QCOMPARE(score(), QStringLiteral("00"));
        // The display keeps its third place after the reset and into the next game.
        QCOMPARE(FormSparvik->LCDLabelScore->NoOfChars(), 3);
        player.newGame();
        QCOMPARE(score(), QStringLiteral("00"));
        QCOMPARE(FormSparvik->LCDLabelScore->NoOfChars(), 3);
        QCOMPARE(FormSparvik->LCDLabelScore->width(), 98);
    }

    void memoryLabelsFollowTheLevels()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.chooseMode("Memory");
        player.newGame();
        QCOMPARE(levelLabels(), qMakePair(QString("1"), QString("1")));
        // Keyed by total presses. Level n takes n presses, so 14 levels end at 105 and level 15
        // begins with 15 left. At 120 the level label stays at 15 while the count goes on down,
        // reaching -16 at 136.
        const QHash<int, QPair<QString, QString>> expected{
            {1, {"2", "2"}},    {2, {"2", "1"}},    {3, {"3", "3"}},     {66, {"12", "12"}},  {105, {"15", "15"}},
            {119, {"15", "1"}}, {120, {"15", "0"}}, {121, {"15", "-1"}}, {136, {"15", "-16"}}};
        int presses = 0;
        for (int level = 1; level <= 16; ++level) {
            const QList<int> shown = player.watchShowing();
            QCOMPARE(shown.size(), level);
            for (int lamp : shown) {
                Player::clickLamp(lamp);
                ++presses;
                if (expected.contains(presses))
                    QCOMPARE(levelLabels(), expected.value(presses));
            }
        }
        QCOMPARE(score(), QStringLiteral("136"));
    }
};

SPARVIK_TEST_MAIN(TestScoring)
#include "test_scoring.moc"
