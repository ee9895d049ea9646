// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_resources.h"
#include "button_board.h"
#include "exception.h"
#include "game_button.h"
#include "game_mode.h"
#include "random.h"
#include "support/paint_counter.h"
#include "support/test_main.h"
#include "support/test_platform.h"
#include "support/windows.h"
#include "system_colors.h"
#include "timer.h"

#include <algorithm>

namespace {

// Checks the lamp board: how its timer lights lamps in the three game modes, and how presses are
// judged against the sequence. The board and these tests share one global game state. The fixture
// builds a fresh board on a virtual clock for each test; start sets up a mode, tick moves time on
// by one interval, and the press helpers call the board directly. Lamps are drawn at random, so a
// test that needs known lamps scripts the draws: before start in Memory, which draws its whole
// sequence there, and before the tick in Speedy and Twisted, which draw as they go.
TGameState& state()
{
    return gameState();
}

// A whole Memory sequence: first, then second and first in turn.
std::vector<int> alternating(int first, int second)
{
    // The two values must differ: an equal neighbour would be drawn again, and the script would
    // run out before the sequence was full. alternating(2, 3) gives 2, 3, 2, 3 and so on.
    std::vector<int> values(TGameState::SequenceLength);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = i % 2 ? second : first;
    return values;
}

// Presses a lamp as the system delivers a double click: the second press comes as the
// double click itself.
void doubleClick(QWidget* lamp)
{
    QTest::mouseClick(lamp, Qt::LeftButton);
    QTest::mouseDClick(lamp, Qt::LeftButton);
    QTest::mouseRelease(lamp, Qt::LeftButton);
}

} // namespace

class TestButtonBoard : public QObject {
    Q_OBJECT

    std::optional<TestPlatform> platform;
    // Points into platform, so it is valid from init until cleanup resets the platform.
    VirtualClock* clock = nullptr;
    TPB* board = nullptr;
    // Counted by the handlers set in init. A test that replaces a handler has to do its own
    // counting.
    int correct = 0;
    int wrong = 0;

    // As the main window starts a game.
    void start(GameMode mode)
    {
        board->Tag = tagOf(mode);
        board->ResetSequence();
        board->AllOff();
        board->FTimer->SetInterval(gameModeInfo(mode).firstInterval);
        board->FTimer->SetEnabled(true);
        board->ResetSequence();
        // Memory needs its sequence before the first tick, while the other modes leave the places
        // at -1 and fill one at each tick. The call must follow the second reset, which would wipe
        // the sequence.
        if (mode == GameMode::Memory)
            board->NewSequence();
    }

    // Lets time run to the next tick.
    void tick() { clock->advance(board->FTimer->Interval()); }

    QList<int> lit() const
    {
        QList<int> on;
        for (int i = 0; i < 4; ++i)
            if (state().Buttons[i]->OnOff())
                on.append(i);
        return on;
    }

    void pressExpected()
    {
        // Sequence holds -1 where no lamp has been drawn, so a test that presses too far ahead
        // fails here instead of handing -1 to the board as a lamp.
        const int lamp = state().Sequence[state().CorrectCount];
        QVERIFY(lamp >= 0);
        board->ButtonPressed(lamp);
    }

    // Runs the Memory showing of the current level to its end.
    void showLevel()
    {
        // The board turns its timer off when a showing ends, and that stops the loop. It would not
        // end in Speedy, where the timer stays enabled at interval 0 and a tick then moves the
        // clock by nothing.
        while (board->FTimer->Enabled())
            tick();
    }

    void completeLevel()
    {
        // ShowLength grows by one when a showing ends, so the presses due are ShowLength - 1:
        // after the first showing it is 2 and one press is wanted. LevelPresses is read once,
        // before the loop, because the last press sets it back to 0 and begins the next showing.
        for (int i = state().LevelPresses; i < state().ShowLength - 1; ++i)
            pressExpected();
    }

private slots:
    void init()
    {
        // The platform comes first so that the board's timer runs on the virtual clock. cleanup
        // goes the other way round and deletes the board while that clock still exists.
        platform.emplace();
        clock = &platform->clock;
        board = new TPB(nullptr);
        board->resize(510, 116);
        correct = wrong = 0;
        board->OnCorrectPress = [this](TPB* sender) {
            QCOMPARE(sender, board);
            ++correct;
        };
        board->OnWrongPress = [this](TPB* sender) {
            QCOMPARE(sender, board);
            ++wrong;
        };
    }
    void cleanup()
    {
        delete board;
        platform.reset();
    }

    // Each class is known to Qt by its own name, so a search by class finds the board's
    // four lamps and its one timer and nothing else.
    void childrenAreFoundByTheirClass()
    {
        // findChildren returns children in the order they were added, so this also checks the lamp
        // order red, blue, green, yellow, the same order that numbers the lamps 0 to 3 in the game
        // state.
        QCOMPARE(board->findChildren<TPeliNappi*>(),
                 (QList<TPeliNappi*>{board->FRed, board->FBlue, board->FGreen, board->FYellow}));
        QCOMPARE(board->findChildren<TTimer*>(), QList<TTimer*>{board->FTimer});
        QCOMPARE(board->FRed->metaObject()->className(), "TPeliNappi");
        QVERIFY(!qobject_cast<TPeliNappi*>(board));
    }

    void aNewBoardHoldsFourDarkLampsAndAnEmptyGame()
    {
        // The lamps are 100 wide with gaps of 7, hence 45, 152, 259 and 366. Red is 73 high
        // although its pictures have 80 rows.
        const struct {
            TPeliNappi* field;
            TVari vari;
            QRect geometry;
        } lamps[] = {
            {board->FRed, TVari::Red, {45, 20, 100, 73}},
            {board->FBlue, TVari::Blue, {152, 20, 100, 80}},
            {board->FGreen, TVari::Green, {259, 20, 100, 80}},
            {board->FYellow, TVari::Yellow, {366, 20, 100, 80}},
        };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(state().Buttons[i], lamps[i].field);
            QCOMPARE(lamps[i].field->parentWidget(), board);
            QCOMPARE(lamps[i].field->Vari(), lamps[i].vari);
            QCOMPARE(lamps[i].field->geometry(), lamps[i].geometry);
        }
        QVERIFY(lit().isEmpty());
        QCOMPARE(board->Tag, 0);
        QVERIFY(!board->FTimer->Enabled());
        QCOMPARE(board->FTimer->Interval(), 1000);
        // The game state is global and may hold the numbers of an earlier game, so a new board
        // must put it back to these values.
        QVERIFY(std::all_of(state().Sequence.begin(), state().Sequence.end(), [](int v) { return v == -1; }));
        QCOMPARE(state().ShownCount, 0);
        QCOMPARE(state().CorrectCount, 0);
        QCOMPARE(state().LastLit, 0);
        QCOMPARE(state().NextLit, 0);
        QCOMPARE(state().ShowLength, 1);
        QCOMPARE(state().LevelPresses, 0);
        QCOMPARE(state().ShowIndex, 0);
        QCOMPARE(state().TwistRange, 360);
        clock->advance(10000);
        QVERIFY(lit().isEmpty());
    }

    void theBoardShowsItsLampsOnWhite()
    {
        board->LightButton(true, 2);
        QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixelColor(30, 60), QColor(Qt::white));
        // The raised bevel on the outermost ring: shadow in the last column and row.
        QCOMPARE(shown.pixel(0, 60), Colors::clBtnHighlight().rgb());
        QCOMPARE(shown.pixel(509, 60), Colors::clBtnShadow().rgb());
        QCOMPARE(shown.pixel(30, 115), Colors::clBtnShadow().rgb());
        QCOMPARE(shown.pixelColor(508, 60), QColor(Qt::white));
        QCOMPARE(shown.copy(45, 20, 100, 73), lampBitmap("RD", 73));
        QCOMPARE(shown.copy(152, 20, 100, 80), lampBitmap("BD", 80));
        QCOMPARE(shown.copy(259, 20, 100, 80), lampBitmap("GL", 80));
        QCOMPARE(shown.copy(366, 20, 100, 80), lampBitmap("YD", 80));

        board->AllOn();
        QCOMPARE(lit(), (QList<int>{0, 1, 2, 3}));
        shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(45, 20, 100, 73), lampBitmap("RL", 73));
        board->AllOff();
        QVERIFY(lit().isEmpty());
    }

    // Each change of the lamps reaches the screen whole: a lamp painted while the one
    // before is dark and the next not yet lit would show the player a dark board.
    void theLampsChangeAsOnePicture_data()
    {
        QTest::addColumn<GameMode>("mode");
        QTest::newRow("speedy") << GameMode::Speedy;
        QTest::newRow("twisted") << GameMode::Twisted;
        QTest::newRow("memory") << GameMode::Memory;
    }
    void theLampsChangeAsOnePicture()
    {
        QFETCH(GameMode, mode);
        RandomSeam::script(alternating(0, 2));
        board->show();
        QCoreApplication::processEvents();
        QList<int> litAtPaint;
        std::vector<std::unique_ptr<PaintCounter>> watches;
        for (TPeliNappi* lamp : state().Buttons)
            watches.push_back(std::make_unique<PaintCounter>(lamp, [&] { litAtPaint.append(lit().size()); }));

        start(mode);
        if (mode == GameMode::Memory) { // level 2 shows two lamps
            showLevel();
            RandomSeam::script(alternating(0, 2));
            pressExpected();
        }
        litAtPaint.clear();
        for (int n = 0; n < 2; ++n)
            tick();
        QVERIFY(!litAtPaint.isEmpty());
        QCOMPARE(litAtPaint, QList<int>(litAtPaint.size(), 1));

        litAtPaint.clear();
        board->AllOn();
        board->AllOff();
        QCOMPARE(litAtPaint, (QList<int>{4, 4, 4, 4, 0, 0, 0, 0}));
    }

    void speedyQuickensTo201LampsAndThenStaysQuiet()
    {
        start(GameMode::Speedy);
        QList<int> intervals;
        for (int n = 1; n <= 201; ++n) {
            tick();
            intervals.append(board->FTimer->Interval());
            QCOMPARE(state().ShownCount, n);
            QCOMPARE(lit(), QList<int>{state().Sequence[n - 1]});
            if (n > 1)
                QVERIFY(state().Sequence[n - 1] != state().Sequence[n - 2]);
        }
        // From 600 the interval falls by 8 a tick for 33 ticks, to 600 - 264 = 336, and by 2 from
        // then on: 167 more ticks bring it to 2 at tick 200, and tick 201 brings it to 0. The list
        // counts from 0, so intervals[32] belongs to tick 33.
        QCOMPARE(intervals[0], 592);
        QCOMPARE(intervals[31], 344);
        QCOMPARE(intervals[32], 336);
        QCOMPARE(intervals[33], 334);
        QCOMPARE(intervals[199], 2);
        QCOMPARE(intervals[200], 0);

        // An interval of 0 gives no more ticks although the timer still counts as enabled, so a
        // whole minute adds no lamp. The 201 lamps can still be matched; after that no lamp is
        // waiting, and even a press of the lit one is wrong.
        clock->advance(60000);
        QCOMPARE(state().ShownCount, 201);
        QVERIFY(board->FTimer->Enabled());
        for (int n = 0; n < 201; ++n)
            pressExpected();
        QCOMPARE(correct, 201);
        board->ButtonPressed(state().LastLit);
        QCOMPARE(wrong, 1);
    }

    void twistedDrawsEachIntervalFromANarrowingRange()
    {
        start(GameMode::Twisted);
        clock->advance(599);
        QCOMPARE(state().ShownCount, 0);
        for (int n = 1; n <= 50; ++n) {
            const int range = std::max(360 - 8 * (n - 1), 8);
            // A Twisted tick draws the interval first and the lamp second. range - 1 is the
            // highest value allowed and gives 290 + 359 = 649 at the first tick; the range shrinks
            // by 8 a tick and stays at 8 from tick 45 on. The lamp after LastLit differs from it,
            // so it is accepted at the first draw.
            RandomSeam::script({range - 1, (state().LastLit + 1) % 4});
            // Of the first 600 ms 599 have gone by, so a single millisecond must bring the first
            // tick.
            if (n == 1)
                clock->advance(1);
            else
                tick();
            QVERIFY(RandomSeam::scriptDone());
            QCOMPARE(state().ShownCount, n);
            QCOMPARE(board->FTimer->Interval(), 289 + range);
        }
    }

    void twistedNeverDrawsTheTopOfItsRange_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("range");
        QTest::newRow("tick 1") << 1 << 360;
        QTest::newRow("tick 44") << 44 << 16;
        QTest::newRow("tick 45") << 45 << 8;
    }
    void twistedNeverDrawsTheTopOfItsRange()
    {
        QFETCH(int, tick);
        QFETCH(int, range);
        start(GameMode::Twisted);
        for (int n = 1; n < tick; ++n) {
            RandomSeam::script({0, (state().LastLit + 1) % 4});
            // The fetched value named tick hides the helper, so the helper is called through this.
            this->tick();
        }
        ModalScript& modals = platform->modals;
        modals.thenClose();
        // A draw may be 0 to range - 1, so a scripted value equal to the range is refused with a
        // message box. With the test before, where range - 1 passes, this pins the range: at tick
        // 44 it is 360 - 8 * 43 = 16. The lamp draw is not reached, hence the single value.
        RandomSeam::script({range});
        this->tick();
        QCOMPARE(modals.seen(), QStringList{"Sparvik: scripted random value out of range"});
    }

    void aGameNeverStartsOnTheLampLitLast_data()
    {
        QTest::addColumn<GameMode>("mode");
        QTest::addColumn<int>("before");
        QTest::newRow("speedy after start-up") << GameMode::Speedy << -1;
        QTest::newRow("twisted after start-up") << GameMode::Twisted << -1;
        QTest::newRow("speedy after a game ending on green") << GameMode::Speedy << 2;
        QTest::newRow("twisted after a game ending on yellow") << GameMode::Twisted << 3;
    }
    void aGameNeverStartsOnTheLampLitLast()
    {
        QFETCH(GameMode, mode);
        QFETCH(int, before);
        int last = 0; // red after start-up
        if (before >= 0) {
            start(GameMode::Speedy);
            // LastLit is 0 on a fresh board, so 2 or 3 is accepted at the first draw.
            RandomSeam::script({before});
            tick();
            // The tag alone is changed here. LastLit survives this and the resets in start, which
            // is how the next game can avoid the lamp that was lit last.
            board->Tag = tagOf(GameMode::None);
            last = before;
        }
        start(mode);
        // Two draws of the last lamp must be refused before a different one is taken: 0, 0, 1
        // after red, 2, 2, 1 after green and 3, 3, 0 after yellow. A used-up script shows that
        // both refusals happened.
        std::vector<int> draws{last, last, 1 - last % 2};
        if (mode == GameMode::Twisted)
            draws.insert(draws.begin(), 0);
        RandomSeam::script(draws);
        tick();
        QVERIFY(RandomSeam::scriptDone());
        QCOMPARE(state().Sequence[0], draws.back());
        QCOMPARE(lit(), QList<int>{draws.back()});
    }

    // t: a tick; p: a press of the next lamp to match; x: a press of the lamp lit now,
    // which has already been matched or is not lit at all.
    void pressesAreJudgedByPosition_data()
    {
        QTest::addColumn<GameMode>("mode");
        QTest::addColumn<QString>("steps");
        QTest::newRow("speedy, before the first lamp") << GameMode::Speedy << "x";
        QTest::newRow("twisted, before the first lamp") << GameMode::Twisted << "x";
        QTest::newRow("speedy, after three lamps") << GameMode::Speedy << "tttpppx";
        QTest::newRow("speedy, in step") << GameMode::Speedy << "tptptpx";
        // Five lamps are shown and five matched, four of them after the board has moved on. A
        // press is held against the oldest unmatched lamp, not against the one lit now.
        QTest::newRow("speedy, falling behind") << GameMode::Speedy << "tpttttppppx";
        QTest::newRow("twisted, after three lamps") << GameMode::Twisted << "tttpppx";
    }
    void pressesAreJudgedByPosition()
    {
        QFETCH(GameMode, mode);
        QFETCH(QString, steps);
        start(mode);
        int rights = 0;
        for (QChar step : steps) {
            if (step == u't') {
                tick();
            } else if (step == u'p') {
                pressExpected();
                ++rights;
            } else {
                // Before the first tick LastLit is 0 while Sequence[0] is -1, so the press matches
                // nothing. After "tttppp" CorrectCount is 3 and Sequence[3] is still -1, so
                // pressing the lit lamp again is wrong too. The wrong press stops the timer, so x
                // has to be the last step.
                board->ButtonPressed(state().LastLit);
                QCOMPARE(wrong, 1);
                QVERIFY(!board->FTimer->Enabled());
            }
            QCOMPARE(correct, rights);
            QCOMPARE(state().CorrectCount, rights);
        }
    }

    void eachLampPressesItsOwnButtonOncePerDoubleClick()
    {
        board->show();
        start(GameMode::Speedy);
        // Blue comes first because LastLit starts at 0, red, and a first draw of 0 would be
        // refused.
        RandomSeam::script({1, 0, 2, 3, 1});
        for (int n = 0; n < 5; ++n)
            tick();
        // If both halves of the double click counted, the second would be blue against an expected
        // red and would raise wrong.
        doubleClick(board->FBlue);
        QTest::mouseClick(board->FRed, Qt::LeftButton);
        QTest::mouseClick(board->FGreen, Qt::LeftButton);
        QTest::mouseClick(board->FYellow, Qt::LeftButton);
        doubleClick(board->FBlue);
        QCOMPARE(correct, 5);
        QCOMPARE(wrong, 0);
    }

    void memoryShowsEachLevelThenWaitsForItsPresses()
    {
        RandomSeam::script(alternating(2, 3));
        start(GameMode::Memory);
        clock->advance(799);
        QVERIFY(lit().isEmpty());
        clock->advance(1);
        QCOMPARE(lit(), QList<int>{2});
        tick(); // the showing of level 1 is over
        QVERIFY(lit().isEmpty());
        QVERIFY(!board->FTimer->Enabled());
        QCOMPARE(state().ShowLength, 2);
        // The board sets the player no time limit: ten seconds pass and it is still waiting, dark.
        clock->advance(10000);
        QVERIFY(lit().isEmpty());

        // The new level's first lamp may be the one that ended the showing before.
        std::vector<int> fresh = alternating(0, 1);
        fresh[0] = 2;
        // The press that completes a level draws the next sequence at once, so the script must be
        // in place before it. Values are compared within the new sequence and not with LastLit,
        // which is why the leading 2 is not drawn again.
        RandomSeam::script(fresh);
        board->ButtonPressed(2);
        QCOMPARE(correct, 1);
        QVERIFY(RandomSeam::scriptDone());
        QCOMPARE(state().Sequence[1], 1);
        QCOMPARE(state().LevelPresses, 0);
        QVERIFY(board->FTimer->Enabled());
        clock->advance(799);
        QVERIFY(lit().isEmpty());
        clock->advance(1);
        QCOMPARE(lit(), QList<int>{2});
        tick();
        QCOMPARE(lit(), QList<int>{1});
        tick();
        QVERIFY(lit().isEmpty());
        QVERIFY(!board->FTimer->Enabled());
        QCOMPARE(state().ShowLength, 3);

        // Level 2 wants two presses, so the first of them must not begin a new showing.
        board->ButtonPressed(2);
        QVERIFY(!board->FTimer->Enabled());
        board->ButtonPressed(1);
        QCOMPARE(correct, 3);
        QCOMPARE(wrong, 0);
        QVERIFY(board->FTimer->Enabled()); // level 3 begins
    }

    void aNewSequenceHasNoEqualNeighbours()
    {
        // A value equal to the one before it is drawn again for the same place: of 3, 3, 1, 1, 1,
        // 2, 0, 0 the board keeps 3, 1, 2, 0. The loop supplies the places from 4 on, beginning
        // with 3.
        std::vector<int> draws{3, 3, 1, 1, 1, 2, 0, 0};
        for (int i = 4; i < TGameState::SequenceLength; ++i)
            draws.push_back(i % 2 ? 1 : 3);
        RandomSeam::script(draws);
        board->NewSequence();
        QVERIFY(RandomSeam::scriptDone());
        QCOMPARE((QList<int>{state().Sequence.begin(), state().Sequence.begin() + 5}), (QList<int>{3, 1, 2, 0, 3}));
    }

    void thePressIsCountedInTheEventButNotYetInTheLevel()
    {
        QList<QPair<int, int>> seen;
        board->OnCorrectPress = [&](TPB*) { seen.append({state().CorrectCount, state().LevelPresses}); };
        start(GameMode::Memory);
        showLevel();
        completeLevel();
        showLevel();
        completeLevel();
        // The pairs are CorrectCount and LevelPresses. The first is raised before the handler runs
        // and the second after it, so the two presses of level 2 give {1, 0} and {2, 1}. Both
        // counts start again from 0 with the new level.
        QCOMPARE(seen, (QList<QPair<int, int>>{{1, 0}, {1, 0}, {2, 1}}));
    }

    void theModeIsReadAgainAfterTheWrongPressEvent_data()
    {
        QTest::addColumn<bool>("ownerEndsTheGame");
        QTest::newRow("the owner ends the game") << true;
        QTest::newRow("the owner keeps the mode") << false;
    }
    void theModeIsReadAgainAfterTheWrongPressEvent()
    {
        QFETCH(bool, ownerEndsTheGame);
        board->OnWrongPress = [&](TPB* sender) {
            if (!ownerEndsTheGame)
                return;
            sender->AllOn();
            sender->ResetSequence();
            sender->AllOff();
            sender->Tag = tagOf(GameMode::None);
        };
        RandomSeam::script(alternating(1, 2));
        start(GameMode::Memory);
        showLevel();
        // Lamp 1 is expected, so 3 is wrong. If the board relied on the mode it had read before
        // the event, it would count the press, draw a new sequence and start level 2 in a game its
        // owner has just ended.
        board->ButtonPressed(3);
        if (ownerEndsTheGame) {
            QVERIFY(!board->FTimer->Enabled());
            QCOMPARE(state().Sequence[0], -1);
            clock->advance(10000);
            QVERIFY(lit().isEmpty());
        } else {
            // The wrong press counts as the level's one press, and level 2 begins.
            QVERIFY(board->FTimer->Enabled());
            QCOMPARE(state().LevelPresses, 0);
        }
    }

    void everyWrongPressResetsTheTwistRange_data()
    {
        QTest::addColumn<GameMode>("mode");
        QTest::newRow("no game") << GameMode::None;
        QTest::newRow("speedy") << GameMode::Speedy;
        QTest::newRow("memory") << GameMode::Memory;
        QTest::newRow("twisted") << GameMode::Twisted;
    }
    void everyWrongPressResetsTheTwistRange()
    {
        QFETCH(GameMode, mode);
        board->OnWrongPress = [this](TPB* sender) {
            ++wrong;
            sender->Tag = tagOf(GameMode::None);
        };
        // Five Twisted ticks narrow the range to 360 - 5 * 8 = 320, which gives the wrong press
        // something to undo.
        start(GameMode::Twisted);
        for (int n = 0; n < 5; ++n)
            tick();
        QCOMPARE(state().TwistRange, 320);
        if (mode == GameMode::None) {
            // Game over as the owner does it, leaving the timer running.
            board->ResetSequence();
            board->Tag = tagOf(GameMode::None);
        } else if (mode != GameMode::Twisted) {
            start(mode);
            // Presses during a showing are ignored, so the showing has to end before the wrong
            // press can count.
            if (mode == GameMode::Memory)
                showLevel();
        }
        // One past the expected lamp, modulo 4, is wrong: an expected 3 gives 0. Where nothing is
        // expected yet, max turns -1 into 0 and lamp 1 is pressed.
        board->ButtonPressed((std::max(state().Sequence[state().CorrectCount], 0) + 1) % 4);
        QCOMPARE(wrong, 1);
        QCOMPARE(state().TwistRange, 360);
        QVERIFY(!board->FTimer->Enabled());
    }

    void aFullSequenceStopsTheLampsButTakesThePresses_data()
    {
        QTest::addColumn<GameMode>("mode");
        QTest::addColumn<int>("interval");
        QTest::newRow("twisted") << GameMode::Twisted << 600;
        QTest::newRow("speedy from a slow start") << GameMode::Speedy << 10000;
    }
    void aFullSequenceStopsTheLampsButTakesThePresses()
    {
        QFETCH(GameMode, mode);
        QFETCH(int, interval);
        start(mode);
        // Speedy from its usual 600 runs down to interval 0 long before the sequence is full. From
        // 10000, even a fall of 8 at each of 1001 ticks leaves 1992, so the ticks go on to the
        // last place.
        board->FTimer->SetInterval(interval);
        // The bound lies above the 1001 places, so it ends the loop if the timer fails to stop by
        // itself.
        for (int n = 0; n < 1100 && board->FTimer->Enabled(); ++n)
            tick();
        QVERIFY(!board->FTimer->Enabled());
        QCOMPARE(state().ShownCount, TGameState::SequenceLength);
        QVERIFY(std::none_of(state().Sequence.begin(), state().Sequence.end(), [](int v) { return v < 0; }));
        QCOMPARE(lit(), QList<int>{state().Sequence[1000]});

        for (int n = 0; n < TGameState::SequenceLength; ++n)
            pressExpected();
        QCOMPARE(correct, TGameState::SequenceLength);
        QCOMPARE(wrong, 0);
        // CorrectCount now equals the length, one past the last place, so there is no lamp left to
        // compare with: each press is wrong and the count must not move on.
        for (int lamp = 0; lamp < 4; ++lamp)
            board->ButtonPressed(lamp);
        QCOMPARE(correct, TGameState::SequenceLength);
        QCOMPARE(wrong, 4);
        QCOMPARE(state().CorrectCount, TGameState::SequenceLength);
    }

    void aShowingWithNoLampToShowEnds_data()
    {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("sequence reset during the showing") << false;
        QTest::newRow("showing longer than the sequence") << true;
    }
    void aShowingWithNoLampToShowEnds()
    {
        QFETCH(bool, atTheEnd);
        start(GameMode::Memory);
        if (atTheEnd) {
            // The showing is put at its last place, 1000, with a length of 1002. The first tick
            // lights that lamp; the next would need place 1001, which does not exist, and has to
            // end the showing instead.
            state().ShowLength = TGameState::SequenceLength + 1;
            state().ShowIndex = TGameState::SequenceLength - 1;
            tick();
            QCOMPARE(lit(), QList<int>{state().Sequence[1000]});
        } else {
            // The reset leaves -1 in the place that is due next, which the tick must take as the
            // end of the showing.
            board->ResetSequence();
        }
        // Read after either preparation, because the showing's end adds one to the length then in
        // force: 1002 becomes 1003 in the second case.
        const int length = state().ShowLength;
        tick();
        QVERIFY(lit().isEmpty());
        QVERIFY(!board->FTimer->Enabled());
        QCOMPARE(state().ShowIndex, 0);
        QCOMPARE(state().ShowLength, length + 1);
    }

    void pressesDuringAShowingAreIgnored_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
    }
    void pressesDuringAShowingAreIgnored()
    {
        QFETCH(int, level);
        RandomSeam::script(alternating(1, 2));
        start(GameMode::Memory);
        if (level == 2) {
            showLevel();
            RandomSeam::script(alternating(3, 0));
            completeLevel();
            // Finishing level 1 counted a correct press. It is cleared so that the loop can
            // require both counters to stay at 0.
            correct = 0;
        }
        const std::vector<int> shown(state().Sequence.begin(), state().Sequence.begin() + level);
        std::vector<int> seen;
        // A showing takes one tick for each lamp and one to go dark, hence level + 1 rounds.
        // Pressing the four lamps before each tick includes both the expected lamp and wrong ones,
        // so neither kind may get through.
        for (int n = 0; n <= level; ++n) {
            const int counted = state().CorrectCount;
            const int levelPresses = state().LevelPresses;
            for (int lamp = 0; lamp < 4; ++lamp)
                board->ButtonPressed(lamp);
            QCOMPARE(correct + wrong, 0);
            QCOMPARE(state().CorrectCount, counted);
            QCOMPARE(state().LevelPresses, levelPresses);
            QVERIFY(board->FTimer->Enabled());
            tick();
            if (!lit().isEmpty())
                seen.push_back(lit().front());
        }
        QCOMPARE(seen, shown);
        QVERIFY(!board->FTimer->Enabled());
        completeLevel();
        QCOMPARE(correct, level);
        QCOMPARE(wrong, 0);
        QVERIFY(board->FTimer->Enabled());
    }

    void anErrorInTheWrongPressHandlerIsShownAndTheBoardGoesOn()
    {
        board->show();
        board->OnWrongPress = [](TPB*) { throw Exception(QStringLiteral("boom")); };
        ModalScript& modals = platform->modals;
        modals.thenClose();
        start(GameMode::Speedy);
        RandomSeam::script({1});
        tick();
        QTest::mouseClick(board->FRed, Qt::LeftButton);
        // The error ends in a message box and must not cost the board its state: the timer is off
        // as after other wrong presses, and CorrectCount still points at blue, so the later click
        // on blue is correct.
        QCOMPARE(modals.seen(), QStringList{"Sparvik: boom"});
        QVERIFY(!board->FTimer->Enabled());
        QCOMPARE(state().TwistRange, 360);
        QCOMPARE(state().CorrectCount, 0);
        clock->advance(10000);
        QCOMPARE(state().ShownCount, 1);
        QTest::mouseClick(board->FBlue, Qt::LeftButton);
        QCOMPARE(correct, 1);
    }
};

SPARVIK_TEST_MAIN(TestButtonBoard)
#include "test_button_board.moc"
