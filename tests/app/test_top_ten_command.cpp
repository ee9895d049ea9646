// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_bounds.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_table.h"
#include "lcd_label.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/tables.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPushButton>

// Presses the Top 10 button of the running program and checks the window it opens, the score file
// and the sound. A test starts a ProgramRun, passes the splash, prepares the score file or the
// score display, and queues a handler for the coming window before it clicks. The handler runs
// while the window is open, and the checks after the click see what it left behind. The text of
// the score display decides whether a name may be entered, and the command sets it back to "00".
class TestTopTenCommand : public QObject {
    Q_OBJECT

    static bool entryOpen() { return FormTopTen->HC->EditNimi->isVisible(); }

private slots:
    // The display reads "00" between games, and 0 does not beat the tenth score of 0, so the
    // window opens for viewing: the entry box stays hidden, the file must remain the same byte for
    // byte, and one character key is enough to close it.
    void betweenGamesTheTableShowsWithoutEntry()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", TableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        const QByteArray before = run.readFile("hiscrs.kvx");
        QPoint place;
        run.modals.then([&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(FormTopTen));
            QVERIFY(!entryOpen());
            place = QPoint(formLeft(w), formTop(w));
            QCOMPARE(w->windowTitle(), QStringLiteral("Hall of Fame - Speedy"));
            ProgramRun::type("q"); // a character key closes it
            QVERIFY(!w->isVisible());
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY2(run.modals.done(), qPrintable(run.modals.seen().join(" / ")));
        // The window is placed relative to the main form, so a main form at (100, 50) puts it at
        // (300, 60).
        QCOMPARE(place, QPoint(formLeft(FormSparvik) + 200, formTop(FormSparvik) + 10));
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("00"));
        QCOMPARE(run.readFile("hiscrs.kvx"), before);
        // A mere look at the table is applauded as well. The list is compared as a whole, so a
        // second sound at any point of the run would fail here too.
        QCOMPARE(run.playedPaths(), QStringList{run.path("claps.wav")});
        QCOMPARE(LowestTopScore, 0);
    }

    void theCaptionNamesTheSelectedMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Memory") << "Memory";
        QTest::newRow("Twisted") << "Twisted";
    }
    void theCaptionNamesTheSelectedMode()
    {
        QFETCH(QString, mode);
        ProgramRun run;
        run.passSplash();
        Player(run).chooseMode(mode);
        QString caption;
        // The handler takes the title and returns with the window still open; the modal script
        // then closes it, which lets the click return.
        run.modals.then([&](QWidget* w) { caption = w->windowTitle(); });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QCOMPARE(caption, QStringLiteral("Hall of Fame - ") + mode);
    }

    void aRecordIsEnteredStoredAndTheNextKeyCloses()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", TableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        FormSparvik->LCDLabelScore->SetCaption(QStringLiteral("5"));
        run.modals.then([&](QWidget* w) {
            QVERIFY(entryOpen());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormTopTen->HC->EditNimi));
            ProgramRun::type("Ann");
            ProgramRun::key(Qt::Key_Return);
            QVERIFY(w->isVisible()); // Enter confirms and leaves the window open
            QVERIFY(!entryOpen());
            // The new 5 goes in ahead of the older equal score: Ann takes row five, p5 to p9 move
            // down one, and p10 with its 0 drops off, which keeps the table at ten rows. The file
            // is read while the window is still open, so the confirming key itself must have saved
            // it.
            QCOMPARE(run.readFile("hiscrs.kvx"),
                     TableFile({{"p1", 9},
                                {"p2", 8},
                                {"p3", 7},
                                {"p4", 6},
                                {"Ann", 5},
                                {"p5", 5},
                                {"p6", 4},
                                {"p7", 3},
                                {"p8", 2},
                                {"p9", 1}}));
            ProgramRun::type(" ");
            QVERIFY(!w->isVisible());
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("00"));
    }

    // Once confirmed, the entry is spent: every character key only closes the window, now
    // and at every later Top 10, in any mode.
    void keysAfterAConfirmedEntryOnlyClose_data()
    {
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const QList<std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers>> keys{
            {"Enter", Qt::Key_Return, Qt::NoModifier}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
            {"space", Qt::Key_Space, Qt::NoModifier},  {"Escape", Qt::Key_Escape, Qt::NoModifier},
            {"letter", Qt::Key_K, Qt::NoModifier},     {"digit", Qt::Key_7, Qt::NoModifier}};
        // Three ways to confirm and six following keys give 18 rows. Key and modifiers travel as
        // ints and are cast back in the test.
        for (const char* confirm : {"Enter", "keypad Enter", "OK click"})
            for (const auto& [name, key, modifiers] : keys)
                QTest::addRow("%s, then %s", confirm, name) << QString(confirm) << int(key) << int(modifiers);
    }
    void keysAfterAConfirmedEntryOnlyClose()
    {
        QFETCH(QString, confirm);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&] { ProgramRun::key(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
        const QStringList files{"hiscrs.kvx", "himemo.kvx", "hitwis.kvx"};
        ProgramRun run;
        run.passSplash();
        FormSparvik->LCDLabelScore->SetCaption(QStringLiteral("5"));
        QByteArrayList saved;
        run.modals.then([&](QWidget* w) {
            ProgramRun::type("Bo");
            if (confirm == "OK click")
                ProgramRun::click(FormTopTen->HC->ButtonOK);
            else
                ProgramRun::key(confirm == "Enter" ? Qt::Key_Return : Qt::Key_Enter,
                                confirm == "Enter" ? Qt::NoModifier : Qt::KeypadModifier);
            QVERIFY(!entryOpen());
            // The files are copied between the confirmation and the next key. A copy made after
            // the window had closed would hide a second save caused by that key.
            for (const QString& name : files)
                saved << run.readFile(name);
            press();
            QVERIFY(!w->isVisible());
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());
        // value(0) gives an empty array if the handler gave up before filling the list, so this
        // fails as a check instead of reading past the end. The second row, an empty name with 0,
        // shows that the entry was stored once.
        QVERIFY(saved.value(0).startsWith("Bo|5\r\n|0\r\n"));

        // Speedy comes round again at the end, after the other two modes, so a return to the table
        // that took the entry is covered as well.
        for (const QString mode : {"Speedy", "Memory", "Twisted", "Speedy"}) {
            Player(run).chooseMode(mode);
            // The flag starts false and is set behind the handler's own check, so a window that
            // did not open, or one that showed the entry, fails after the click.
            bool closed = false;
            run.modals.then([&](QWidget* w) {
                QVERIFY(!entryOpen());
                press();
                closed = !w->isVisible();
            });
            ProgramRun::click(FormSparvik->ButtonTop10);
            QVERIFY2(closed, qPrintable(mode));
        }
        QVERIFY(run.modals.done());
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(run.readFile(files[i]), saved[i]);
    }

    void withSoundsOffNoApplause()
    {
        ProgramRun run;
        run.passSplash();
        FormSparvik->MenuSounds->trigger();
        // A score of 3 opens the entry, so the silence is tested where a record is due.
        FormSparvik->LCDLabelScore->SetCaption(QStringLiteral("3"));
        bool entry = false;
        run.modals.then([&](QWidget*) { entry = entryOpen(); });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(entry);
        QVERIFY(run.played.isEmpty());
    }

    // An unconfirmed entry keeps its own score. The first window closes without a name and the
    // display goes back to "00", yet the second window offers the entry again and stores Bo with
    // 4, which can no longer have come from the display.
    void anEntryLeftOpenShowsAgainForTheSameTable()
    {
        ProgramRun run;
        run.passSplash();
        FormSparvik->LCDLabelScore->SetCaption(QStringLiteral("4"));
        run.modals.then([](QWidget*) { QVERIFY(entryOpen()); }); // closed by the close box
        ProgramRun::click(FormSparvik->ButtonTop10);
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("00"));
        run.modals.then([&](QWidget*) {
            QVERIFY(entryOpen());
            ProgramRun::type("Bo");
            ProgramRun::key(Qt::Key_Return);
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());
        QVERIFY(run.readFile("hiscrs.kvx").startsWith("Bo|4\r\n"));
    }

    void aBadScoreInRowTenFailsEveryCommand()
    {
        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", TableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}).replace("p10|0", "p10|x"));
        // Row ten is parsed even with no score to enter. The command is given twice because the
        // first failure must not leave the program taking the table as loaded.
        for (int i = 0; i < 2; ++i) {
            QString error;
            run.modals.then([&](QWidget* w) { error = ModalScript::describe(w); });
            ProgramRun::click(FormSparvik->ButtonTop10);
            QVERIFY(error.endsWith(QStringLiteral("'x' is not a valid integer value")));
        }
        QVERIFY(run.modals.done());
    }

    void aMissingTableIsReportedAndNoWindowShows()
    {
        ProgramRun run;
        run.passSplash();
        // Removed after the splash, so that the command and not the start-up meets the missing
        // file. The last check makes sure that the failed command does not create one in its
        // place.
        QFile::remove(run.path("hiscrs.kvx"));
        QString error;
        run.modals.then([&](QWidget* w) { error = ModalScript::describe(w); });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY(run.modals.done());
        QVERIFY(error.endsWith(QStringLiteral("File not found")));
        QVERIFY(!QFile::exists(run.path("hiscrs.kvx")));
    }
};

SPARVIK_TEST_MAIN(TestTopTenCommand)
#include "test_top_ten_command.moc"
