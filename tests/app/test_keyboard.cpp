// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "form_bounds.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "forms.h"
#include "lcd_label.h"
#include "random.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"
#include "timer.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

class TestKeyboard : public QObject {
    Q_OBJECT

    static QString score() { return FormSparvik->LCDLabelScore->Caption(); }

    // A Speedy game whose lamps light blue, red, green, yellow, blue, red, ...
    static void startGameWithKnownLamps(ProgramRun& run, int lamps)
    {
        // One draw per lamp: 1 is blue, 0 red, 2 green and 3 yellow. Four lamps script 1, 0, 2, 3,
        // and a fifth starts over with 1.
        std::vector<int> draws;
        for (int i = 0; i < lamps; ++i)
            draws.push_back((i % 4 == 0) ? 1 : (i % 4 == 1) ? 0 : (i % 4));
        RandomSeam::script(draws);
        Player(run).newGame();
        for (int i = 0; i < lamps; ++i)
            Player(run).nextTick();
        // Each tick must have used one draw; a leftover would mean that the lamps are not the ones
        // the test expects.
        QVERIFY(RandomSeam::scriptDone());
    }

    // The boxes are editable, so this can set texts that are not in their lists, such as "" or
    // "XX".
    static void setBinding(QComboBox* box, const QString& text) { box->setCurrentText(text); }

private slots:

    void theDefaultKeysPressTheirLamps()
    {
        ProgramRun run;
        run.passSplash();
        QCOMPARE(FormControls->Red->currentText(), QStringLiteral("Z"));
        startGameWithKnownLamps(run, 4); // blue red green yellow
        // The keys follow the lamps, not the order of the bindings: x for blue, z for red, c for
        // green, v for yellow. Each right key adds one point.
        ProgramRun::type("xzcv");
        QCOMPARE(score(), QStringLiteral("04"));
        QVERIFY(run.modals.seen().isEmpty());
    }

    void keysThatEndTheGame_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        // The first lamp due is blue, X by default, so none of these rows gives the right answer.
        QTest::newRow("capital Z") << "Z";
        QTest::newRow("Enter") << "\r";
        QTest::newRow("space") << " ";
        QTest::newRow("Escape") << "\x1b";
        QTest::newRow("unbound letter") << "q";
        // clang-format on
    }
    void keysThatEndTheGame()
    {
        QFETCH(QString, typed);
        ProgramRun run;
        run.passSplash();
        startGameWithKnownLamps(run, 2);
        // Set inside the handler and checked after it, since a failed QVERIFY in a lambda leaves
        // only the lambda. It starts false, so a handler that never ran fails the test as well.
        bool quietBehind = false;
        run.modals.then([&](QWidget*) {
            // Three seconds pass with the box open, time enough for a timer still running to light
            // more lamps.
            run.clock.advance(3000);
            quietBehind = gameState().ShownCount == 0 && !FormSparvik->Napit->FTimer->Enabled();
        });
        ProgramRun::type(typed);
        QVERIFY(run.modals.done());
        QVERIFY(quietBehind);
        QCOMPARE(FormSparvik->Napit->Tag, 0);
    }

    // Under X11 Delete types "\x7f", which the game takes as no character; Super and Hyper
    // with a letter (Qt's Meta) are the desktop's and type none either.
    void aKeyEndsTheGameExactlyWhenItTypesACharacter_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << false;
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << false;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << false;
        QTest::newRow("Super+B or Hyper+B") << int(Qt::Key_B) << int(Qt::MetaModifier) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << true;
        // clang-format on
    }
    void aKeyEndsTheGameExactlyWhenItTypesACharacter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, ends);
        ProgramRun run;
        run.passSplash();
        startGameWithKnownLamps(run, 2); // blue, red
        if (ends)
            run.modals.thenClose();
        ProgramRun::key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(run.modals.done());
        QCOMPARE(FormSparvik->Napit->Tag, ends ? 0 : 1);
        if (!ends) {
            QVERIFY(run.modals.seen().isEmpty());
            ProgramRun::type("xz");
            QCOMPARE(score(), QStringLiteral("02"));
        }
    }

    void bindingsAreReadAtEachCharacter_data()
    {
        // clang-format off
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scoreAfter"); // "" when the game ended
        QTest::newRow("digit") << "Z" << "1" << "1z" << "02";
        QTest::newRow("star") << "Z" << "*" << "*z" << "02";
        // A binding of Z is met by z and one of q by q, but Ä only by Ä itself: the change to
        // lower case does not reach it.
        QTest::newRow("lower-case binding") << "Z" << "q" << "qz" << "02";
        // Blue is due, but z is taken as red when both have the same text, so it is a wrong press
        // and ends the game.
        QTest::newRow("same text: red wins") << "Z" << "Z" << "z" << "";
        QTest::newRow("empty binding matches nothing") << "Z" << "" << "x" << "";
        QTest::newRow("two letters match nothing") << "Z" << "XX" << "x" << "";
        QTest::newRow("Ä matched by Ä") << "Z" << "Ä" << "Äz" << "02";
        QTest::newRow("Ä not matched by ä") << "Z" << "Ä" << "ä" << "";
        // clang-format on
    }
    void bindingsAreReadAtEachCharacter()
    {
        QFETCH(QString, red);
        QFETCH(QString, blue);
        QFETCH(QString, typed);
        QFETCH(QString, scoreAfter);
        ProgramRun run;
        run.passSplash();
        // Set before the game starts, after the splash; the typed characters below are matched
        // against these texts, not the defaults.
        setBinding(FormControls->Red, red);
        setBinding(FormControls->Blue, blue);
        startGameWithKnownLamps(run, 2); // blue, red
        if (scoreAfter.isEmpty())
            run.modals.thenClose();
        ProgramRun::type(typed);
        QVERIFY(run.modals.done());
        if (!scoreAfter.isEmpty()) {
            QCOMPARE(score(), scoreAfter);
            QVERIFY(run.modals.seen().isEmpty());
        } else {
            QCOMPARE(FormSparvik->Napit->Tag, 0);
        }
    }

    void outsideAGameCharactersChangeNothing()
    {
        ProgramRun run;
        run.passSplash();
        // Not the space: it presses the focused "Uusi peli", as on any button.
        ProgramRun::type("zqZ\r\x1b");
        QVERIFY(run.modals.seen().isEmpty());
        QCOMPARE(score(), QStringLiteral("00"));
        QCOMPARE(FormSparvik->Napit->Tag, 0);
    }

    void aKeyEndedGameResetsTheTwist()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.chooseMode("Twisted");
        player.newGame();
        for (int i = 0; i < 5; ++i)
            player.nextTick();
        // Makes sure that the five ticks narrowed the range, or the check for 360 below would
        // prove nothing.
        QVERIFY(gameState().TwistRange < 360);
        run.modals.thenClose();
        ProgramRun::type("q");
        QCOMPARE(gameState().TwistRange, 360);
        player.newGame();
        // Scripted after newGame, so that the draws go to the tick that follows.
        RandomSeam::script({7, 1});
        player.nextTick();
        QCOMPARE(FormSparvik->Napit->FTimer->Interval(), 297);
        // The first tick takes 8 off the full 360. Had the old range been kept, the result would
        // be lower than 352.
        QCOMPARE(gameState().TwistRange, 352);
    }

    void theDialogRebindsAndANewRunHasTheDefaults()
    {
        {
            // This run lives in a block of its own so that it is gone before the next one is made;
            // the two must not overlap.
            ProgramRun run;
            run.passSplash();
            run.modals.then([](QWidget*) {
                FormControls->Blue->setFocus();
                // With the old text selected, the typed 1 replaces it instead of being added to
                // it.
                FormControls->Blue->lineEdit()->selectAll();
                ProgramRun::type("1");
                ProgramRun::key(Qt::Key_Return);
            });
            ProgramRun::key(Qt::Key_F8);
            QVERIFY(run.modals.done());
            QCOMPARE(FormControls->Blue->currentText(), QStringLiteral("1"));
            startGameWithKnownLamps(run, 1); // blue
            ProgramRun::type("1");
            QCOMPARE(score(), QStringLiteral("01"));
            run.modals.thenClose();
            // X was blue's key until the rebinding; now it is bound to nothing and ends the game.
            ProgramRun::type("x");
            QVERIFY(run.modals.done());
        }
        ProgramRun run;
        const QStringList defaults{FormControls->Red->currentText(), FormControls->Blue->currentText(),
                                   FormControls->Green->currentText(), FormControls->Yellow->currentText()};
        QCOMPARE(defaults, (QStringList{"Z", "X", "C", "V"}));
    }

    void theDialogIsCentredFirstThenPlacedByTheMainWindow()
    {
        ProgramRun run;
        run.passSplash();
        QList<QPoint> places;
        auto record = [&](QWidget* w) { places << QPoint(formLeft(w), formTop(w)); };
        // One recording for each F8 below: the first opening and the one after the main window has
        // moved.
        run.modals.then(record).then(record);
        ProgramRun::key(Qt::Key_F8);
        setFormLeft(FormSparvik, 100);
        setFormTop(FormSparvik, 50);
        ProgramRun::key(Qt::Key_F8);
        QVERIFY(run.modals.done());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = FormControls->frameGeometry().size();
        QCOMPARE(places.at(0), QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
        // The second time the dialog stands 200 right of and 40 below the main window's corner:
        // 100 + 200 and 50 + 40.
        QCOMPARE(places.at(1), QPoint(300, 90));
    }
};

SPARVIK_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
