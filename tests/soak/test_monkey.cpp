// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "form_about.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "help_viewer.h"
#include "high_score_table.h"
#include "image_control.h"
#include "key_guard.h"
#include "radio_group.h"
#include "random.h"
#include "support/game_invariants.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/record_files.h"
#include "support/soak_rows.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>

// A monkey sends random keys and clicks to whatever window is in front: lamps, buttons, mode
// items, menu items, the dialogs and message boxes they open, with time passing in between,
// and checks the game's rules and every byte of the three table files after every one. SPARVIK_MONKEY_EVENTS sets the
// number of events, SPARVIK_SOAK_SEED the seed.
class TestMonkey : public QObject {
    Q_OBJECT

    static constexpr int EventsPerRow = 10000;

    QRandomGenerator rng;
    std::unique_ptr<ProgramRun> run;
    // Built on *run, so it must go before run does; being declared after it, it is also destroyed
    // first.
    std::unique_ptr<RecordFiles> records;
    // Counts calls of check(), those made inside modal windows included, and decides when a row
    // ends.
    int events = 0;
    int programRuns = 0;
    QString seedText;

    // Gives 0 to n - 1, so chance(2) == 0 holds half the time. All choices draw from rng, which
    // lets a seed repeat its sequence of choices.
    int chance(int n) { return int(rng.bounded(n)); }

    // A failed QVERIFY2 returns from this method only, not from its caller. That is why the loops
    // that call it also ask currentTestFailed().
    void check(const QWidget* modal = nullptr)
    {
        ++events;
        const QString broken = GameInvariants::broken(modal);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("%1, event %2: %3").arg(seedText).arg(events).arg(broken)));
        const QString files = records->differences();
        QVERIFY2(files.isEmpty(), qPrintable(QStringLiteral("%1, event %2: %3").arg(seedText).arg(events).arg(files)));
    }

    void startProgram()
    {
        records.reset();
        run.reset(); // the windows of the last run go first
        // The old run has to be gone by now: assigning without the reset above would build the new
        // program while the old one still stood.
        run = std::make_unique<ProgramRun>();
        records = std::make_unique<RecordFiles>(*run);
        // Half the runs answer windows the moment they show, in the hurry of a lost game.
        run->modals.reactAfter(&run->clock, chance(2) == 0 ? KeyGuard::HurryMs : 0);
        ++programRuns;
        // The game's own randomness is seeded from rng, so the row's seed settles both the
        // monkey's moves and the game's.
        RandomSeam::seed(rng.generate());
        run->modals.otherwise([this](QWidget* w) { answer(w); });
        // The other half of the runs start with the splash's time still to pass, so the first
        // events fall into it.
        if (chance(2) == 0)
            run->passSplash();
    }

    void typeSomething()
    {
        static const QString characters = QStringLiteral("zxcvzxcvZXqa19.,* |äÖ");
        static const Qt::Key held[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Z, Qt::Key_Q};
        // Values 7 to 10 take the default, so 4 picks in 11 type a character. z, x, c and v stand
        // twice in the list, making up 8 of its 21 characters.
        switch (chance(11)) {
        case 0: ProgramRun::key(Qt::Key_Return); break;
        case 1: ProgramRun::key(Qt::Key_Enter, Qt::KeypadModifier); break;
        case 2: ProgramRun::key(Qt::Key_Escape); break;
        case 3: ProgramRun::key(Qt::Key_Space); break;
        case 4: ProgramRun::key(Qt::Key_Tab); break;
        case 5: ProgramRun::key(Qt::Key_Delete, chance(2) == 0 ? Qt::KeypadModifier : Qt::NoModifier); break;
        case 6: ProgramRun::autoRepeat(held[chance(5)], chance(5) + 1); break;
        default: ProgramRun::type(QString(characters.at(chance(int(characters.size()))))); break;
        }
    }

    void letTimePass()
    {
        // A negative untilNextTick() means there is no tick to go to, and then a random step of 0
        // to 1499 ms is taken. Going exactly to the next tick puts the following event right after
        // it.
        if (chance(2) == 0 && run->clock.untilNextTick() >= 0)
            run->clock.advance(run->clock.untilNextTick());
        else
            run->clock.advance(chance(1500));
    }

    // The help viewer stands beside the game; the monkey closes it and goes back.
    static void closeHelpViewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<THelpViewer*>(w) && w->isVisible())
                w->close();
        // Keys go to the active window, so the main window must be active again before the next
        // event.
        QApplication::setActiveWindow(FormSparvik);
    }

    // Items count from 0 and modes from 1: the second item, index 1, is mode 2.
    static int selectedMode() { return FormSparvik->RadioGroupGames->ItemIndex() + 1; }

    void saveByAnotherGame() { records->saveByAnotherGame(chance(3) + 1, QStringLiteral("Toinen"), chance(40)); }

    void actOnMainWindow()
    {
        // One roll is compared with rising bounds, so each branch's weight is the gap between its
        // bound and the one before: 30 to 54 types something, 25 times in 100.
        const int pick = chance(100);
        if (pick < 2) {
            saveByAnotherGame();
        } else if (pick < 30) {
            Player::clickLamp(chance(4));
        } else if (pick < 55) {
            typeSomething();
        } else if (pick < 75) {
            letTimePass();
        } else if (pick < 81) {
            ProgramRun::click(FormSparvik->ButtonNewGame);
        } else if (pick < 84) {
            ProgramRun::click(FormSparvik->ButtonTop10);
        } else if (pick < 88) {
            const QList<QRadioButton*> items = FormSparvik->RadioGroupGames->findChildren<QRadioButton*>();
            ProgramRun::click(items.at(chance(int(items.size()))));
        } else if (pick < 95) {
            QAction* const items[] = {FormSparvik->MenuNewGame, FormSparvik->MenuTop10,   FormSparvik->MenuControls,
                                      FormSparvik->MenuSounds,  FormSparvik->SparvikHelp, FormSparvik->MenuAbout};
            items[chance(6)]->trigger();
        } else if (pick < 98) {
            const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F8};
            ProgramRun::key(keys[chance(3)]);
        } else if (pick < 99) {
            ProgramRun::click(FormSparvik->ImageLogo);
        } else {
            FormSparvik->MenuExit->trigger(); // silent while a game runs
            // A hidden main window tells that the exit took effect. The next event needs a program
            // to act on, so a new one is started at once.
            if (!FormSparvik->isVisible())
                startProgram();
        }
        closeHelpViewer();
    }

    void actOnHallOfFame()
    {
        THiScore* hc = FormTopTen->HC;
        // A record confirmed now goes into the selected mode's file, with the name and score
        // that the entry holds before it.
        const bool open = !hc->EditNimi->isHidden();
        const QString name = hc->EditNimi->text();
        const int score = hc->PendingScore();
        switch (chance(6)) {
        case 0:
            if (hc->ButtonOK->isVisible())
                ProgramRun::click(hc->ButtonOK);
            break;
        case 1: ProgramRun::key(Qt::Key_Backspace); break;
        case 2: letTimePass(); break;
        case 3: saveByAnotherGame(); break;
        default: typeSomething(); break;
        }
        // isHidden() tells whether the field itself was hidden, while isVisible() would also turn
        // false when the whole window closes. An entry left open in a closed window is therefore
        // not taken for a confirmed one. The record must be noted here, before answer() calls
        // check(), or the changed file would count as a difference.
        if (open && hc->EditNimi->isHidden())
            records->confirm(selectedMode(), name, score);
    }

    void actOnControls()
    {
        QComboBox* const boxes[] = {FormControls->Red, FormControls->Blue, FormControls->Green, FormControls->Yellow};
        QComboBox* box = boxes[chance(4)];
        switch (chance(4)) {
        case 0: box->setCurrentIndex(chance(box->count())); break; // picked from the list
        case 1:
            ProgramRun::click(box->lineEdit());
            // With the old text selected, a typed character replaces it instead of being added to
            // it.
            box->lineEdit()->selectAll();
            typeSomething();
            break;
        case 2: letTimePass(); break;
        default: typeSomething(); break;
        }
    }

    void actOnAbout()
    {
        switch (chance(3)) {
        case 0: ProgramRun::click(FormAbout->Label2); break;
        case 1: letTimePass(); break;
        default: typeSomething(); break;
        }
    }

    // A few random events in the modal window in front; then it is closed if still open.
    void answer(QWidget* window)
    {
        // The window is checked as it opens, before any event reaches it. The number of events, 0
        // to 5, is drawn once, and the loop ends early when an event closes the window or a check
        // has failed. A window that is none of the three forms gets only keys and passing time.
        check(window);
        for (int i = chance(6); i > 0 && window->isVisible() && !QTest::currentTestFailed(); --i) {
            if (window == FormTopTen)
                actOnHallOfFame();
            else if (window == FormControls)
                actOnControls();
            else if (window == FormAbout)
                actOnAbout();
            else if (chance(2) == 0)
                letTimePass();
            else
                typeSomething();
            check(window);
        }
    }

private slots:
    // Runs after each row, failed ones too, and takes the records down before the run they were
    // built on.
    void cleanup()
    {
        records.reset();
        run.reset();
    }

    void randomKeysAndClicksKeepTheRules_data()
    {
        addSoakRows("target", "events", "SPARVIK_MONKEY_EVENTS", 1500, EventsPerRow);
    }
    void randomKeysAndClicksKeepTheRules()
    {
        QFETCH(quint32, seed);
        QFETCH(int, target);
        // Must come before startProgram(), which already draws from rng. The counters are reset as
        // well because one test object serves all the rows.
        rng.seed(seed);
        seedText = QStringLiteral("seed %1").arg(seed);
        events = 0;
        programRuns = 0;
        startProgram();
        // The target can be overshot, since one pass may count several events. At 9999 of 10000, a
        // pass that opens a window and acts on it three times adds 1 + 3 in answer() and 1 here,
        // ending at 10004.
        while (events < target && !QTest::currentTestFailed()) {
            actOnMainWindow();
            check();
        }
        std::printf("seed %u: %d events in %d program runs\n", seed, events, programRuns);
    }
};

SPARVIK_TEST_MAIN(TestMonkey)
#include "test_monkey.moc"
