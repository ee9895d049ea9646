// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_table.h"
#include "key_guard.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPushButton>

// Keys typed in the hurry of losing, and the repeats of a held key, never answer the
// game-over box or the hall of fame; the player's keys after a look at them do.
class TestHurriedKeys : public QObject {
    Q_OBJECT

    static bool entryOpen() { return FormTopTen->HC->EditNimi->isVisible(); }
    static QString name() { return FormTopTen->HC->EditNimi->text(); }

private slots:
    // Losing opens two windows in turn, the game-over box and then the hall of fame, and one
    // queued handler acts inside each. The handlers move the test clock themselves, so every key
    // lands at a chosen moment of the wait.
    void theGameOverBoxAndTheNameFieldTakeOnlyKeysMeantForThem()
    {
        ProgramRun run;
        run.modals.reactAfter(&run.clock, 0); // answered the moment they show
        run.passSplash();
        FormTopTen->HC->EditNimi->setText(QStringLiteral("Eve"));
        Player player(run);
        player.newGame();
        player.pressLitLamps(3);
        run.modals
            .then([&](QWidget* box) {
                // This burst holds both a space and a Return, and neither may close the box while
                // no time has passed since it showed.
                ProgramRun::type("zxcv zxcv\r");
                ProgramRun::autoRepeat(Qt::Key_Return, 5);
                // The wait ends at exactly HurryMs: a fresh Space 1 ms earlier is dropped, and one
                // at HurryMs closes the box. Dropped keys do not start the wait anew, or that last
                // Space would be refused too.
                run.clock.advance(KeyGuard::HurryMs - 1);
                ProgramRun::key(Qt::Key_Space);
                QVERIFY(box->isVisible());
                run.clock.advance(1);
                ProgramRun::autoRepeat(Qt::Key_Space, 5);
                QVERIFY(box->isVisible());
                ProgramRun::key(Qt::Key_Space);
                QVERIFY(!box->isVisible());
            })
            .then([&](QWidget* hall) {
                QVERIFY(entryOpen());
                // The hall has a wait of its own; the time already spent in the box does not count
                // towards it.
                ProgramRun::type("zx\r");
                ProgramRun::autoRepeat(Qt::Key_Z, 5);
                QCOMPARE(name(), QStringLiteral("Eve")); // the remembered name stands
                run.clock.advance(KeyGuard::HurryMs);
                ProgramRun::autoRepeat(Qt::Key_Z, 5);
                ProgramRun::autoRepeat(Qt::Key_Return, 5);
                QVERIFY(entryOpen());
                QCOMPARE(name(), QStringLiteral("Eve"));
                // Three backspaces take away "Eve". The Return ends the entry only and leaves the
                // hall open, so closing it needs another fresh key.
                ProgramRun::type("\b\b\bBo\r");
                QVERIFY(!entryOpen());
                ProgramRun::autoRepeat(Qt::Key_Return, 5);
                ProgramRun::autoRepeat(Qt::Key_Escape, 5);
                QVERIFY(hall->isVisible());
                ProgramRun::key(Qt::Key_Escape);
                QVERIFY(!hall->isVisible());
            });
        // No lamp is bound to q, so it loses the game. The handlers have to be queued before it.
        ProgramRun::type("q");
        QVERIFY(run.modals.done());
        QCOMPARE(run.modals.unexpected(), QStringList());
        // The 3 is the score from the three lamps pressed above; the second place is still blank.
        QVERIFY(run.readFile("hiscrs.kvx").startsWith("Bo|3\r\n|0\r\n"));
    }

    void betweenGamesTheHallOfFameClosesOnlyOnAKeyMeantForIt()
    {
        ProgramRun run;
        run.modals.reactAfter(&run.clock, 0);
        run.passSplash();
        run.modals.then([&](QWidget* hall) {
            // Too early: the hall has only just opened, so even a fresh Escape is dropped.
            ProgramRun::key(Qt::Key_Escape);
            run.clock.advance(KeyGuard::HurryMs);
            ProgramRun::autoRepeat(Qt::Key_Space, 5);
            QVERIFY(hall->isVisible());
            ProgramRun::key(Qt::Key_Space);
            QVERIFY(!hall->isVisible());
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());
    }
};

SPARVIK_TEST_MAIN(TestHurriedKeys)
#include "test_hurried_keys.moc"
