// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "fonts.h"
#include "form_about.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "game_button.h"
#include "high_score_table.h"
#include "image_control.h"
#include "label_3d.h"
#include "lcd_label.h"
#include "radio_group.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"
#include "timer.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

class TestMainWindow : public QObject {
    Q_OBJECT

    static QList<TLabel3D*> memoryLabels()
    {
        return {FormSparvik->Label1, FormSparvik->LabelLevel, FormSparvik->Label2, FormSparvik->LabelLKM};
    }

    // Menus are read through menuAction(), which is the state of the title in the menu bar and
    // says nothing of the items inside. Callers compare against a list of six equal values, so
    // adding a command here means changing that 6 in both places.
    static QList<bool> commandsEnabled()
    {
        TFormSparvik* f = FormSparvik;
        return {f->ButtonNewGame->isEnabled(),          f->ButtonTop10->isEnabled(),
                f->MenuGame->menuAction()->isEnabled(), f->MenuOptions->menuAction()->isEnabled(),
                f->RadioGroupGames->isEnabled(),        f->MenuHelp->menuAction()->isEnabled()};
    }

private slots:
    void startsOnSpeedyWithoutTheModeHandlerHavingRun()
    {
        ProgramRun run;
        QCOMPARE(FormSparvik->RadioGroupGames->ItemIndex(), 0);
        // The radio index counts from 0 but the form's Tag counts from 1, so index 0 goes with Tag
        // 1. Napit keeps a Tag of its own, which is 0 until a game starts and then equals the
        // form's.
        QCOMPARE(FormSparvik->Tag, 1);
        QCOMPARE(FormTopTen->HC->FileName(), QStringLiteral("hiscrs.kvx"));
        // isVisibleTo() asks whether the label would show if the form did, so the answer holds
        // even while the form itself is not on screen.
        for (TLabel3D* label : memoryLabels())
            QVERIFY(!label->isVisibleTo(FormSparvik));
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("00"));
        QVERIFY(FormSparvik->MenuSounds->isChecked());
        QCOMPARE(FormSparvik->Napit->Tag, 0);
        QCOMPARE(FormSparvik->windowTitle(), QStringLiteral("Sparvik v2.2"));
        QCOMPARE(commandsEnabled(), QList<bool>(6, true));
    }

    // QtTest calls this first and then runs the slot of the same name once per row. The plain
    // literals in the first and third columns become QString through the stream operator, matching
    // the declared column types.
    void choosingAModeSetsTagFileAndLabels_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("labels");
        QTest::newRow("Memory") << "Memory" << 2 << "himemo.kvx" << true;
        QTest::newRow("Twisted") << "Twisted" << 3 << "hitwis.kvx" << false;
        QTest::newRow("Speedy") << "Speedy" << 1 << "hiscrs.kvx" << false;
    }
    void choosingAModeSetsTagFileAndLabels()
    {
        QFETCH(QString, mode);
        QFETCH(int, tag);
        QFETCH(QString, file);
        QFETCH(bool, labels);
        ProgramRun run;
        run.passSplash();
        // A marker value: picking a mode may show or hide the labels but must leave their text
        // alone, so the 7 has to survive both choices below.
        FormSparvik->LabelLevel->setText(QStringLiteral("7"));
        Player player(run);
        // Away first, so that every row selects anew.
        player.chooseMode(mode == QLatin1String("Memory") ? QStringLiteral("Twisted") : QStringLiteral("Memory"));
        QFile::remove(run.path(file)); // choosing a mode reads no file
        player.chooseMode(mode);
        QCOMPARE(FormSparvik->Tag, tag);
        QCOMPARE(FormTopTen->HC->FileName(), file);
        // The Speedy and Twisted rows come here from Memory, so their false means labels that were
        // showing have been hidden again. The Memory row comes from Twisted and tests the opposite
        // change.
        for (TLabel3D* label : memoryLabels())
            QCOMPARE(label->isVisibleTo(FormSparvik), labels);
        QCOMPARE(FormSparvik->LabelLevel->text(), QStringLiteral("7"));
        QVERIFY(run.modals.seen().isEmpty());
    }

    void newGameStartsTheBoardAfterTheBlockingPause_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("drawnAhead");
        QTest::newRow("Speedy") << "Speedy" << 600 << false;
        QTest::newRow("Memory") << "Memory" << 800 << true;
        QTest::newRow("Twisted") << "Twisted" << 600 << false;
    }
    void newGameStartsTheBoardAfterTheBlockingPause()
    {
        QFETCH(QString, mode);
        QFETCH(int, interval);
        QFETCH(bool, drawnAhead);
        ProgramRun run;
        run.passSplash();
        Player player(run);
        // Speedy is already selected in a fresh run, so its row starts the game without touching
        // the radio group.
        if (mode != QLatin1String("Speedy"))
            player.chooseMode(mode);
        // A leftover score, so that the 00 expected further down proves that starting a game
        // resets the display.
        FormSparvik->LCDLabelScore->SetCaption(QStringLiteral("42"));
        const qint64 before = run.clock.now();
        player.newGame();
        // The pause is spent inside newGame(), so the clock has already moved by 400 when the call
        // returns.
        QCOMPARE(run.clock.now() - before, qint64(400));
        QCOMPARE(FormSparvik->Napit->Tag, FormSparvik->Tag);
        QCOMPARE(commandsEnabled(), QList<bool>(6, false));
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("00"));
        QCOMPARE(FormSparvik->Napit->FTimer->Interval(), interval);
        QVERIFY(FormSparvik->Napit->FTimer->Enabled());
        // An entry of -1 has not been drawn yet. Only Memory has its first lamp chosen before the
        // first tick.
        QCOMPARE(gameState().Sequence[0] != -1, drawnAhead);
        QVERIFY(Player::litLamps().isEmpty());
        // The first tick is a full interval away, counted from the end of the pause. For Speedy,
        // nothing is lit after 599 and one lamp is lit at 600; for Memory the same edge lies
        // between 799 and 800.
        QCOMPARE(run.clock.untilNextTick(), qint64(interval));
        run.clock.advance(interval - 1);
        QVERIFY(Player::litLamps().isEmpty());
        run.clock.advance(1);
        QCOMPARE(Player::litLamps().size(), 1);
    }

    void duringAGameTheShortcutsAreSilentButTheLogoWorks()
    {
        ProgramRun run;
        run.passSplash();
        Player player(run);
        player.newGame();
        QVERIFY(player.nextTick());
        const auto sequenceBefore = gameState().Sequence;
        const qint64 before = run.clock.now();
        // These are the shortcuts for help, new game and controls. A new game would show up as
        // clock movement or a changed sequence, the other two as a window in modals.seen().
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F8})
            ProgramRun::key(key);
        QCOMPARE(run.clock.now(), before); // no new game's pause
        QVERIFY(gameState().Sequence == sequenceBefore);
        QVERIFY(run.modals.seen().isEmpty());
        QVERIFY(FormSparvik->MenuNewGame->isEnabled()); // the items themselves stay enabled
        QVERIFY(FormSparvik->SparvikHelp->isEnabled());

        int lampsBehind = 0;
        // Runs while the about window is open. With ticks 600 apart and one just passed, advancing
        // by 2000 covers those at 600, 1200 and 1800, hence at least 3 more lamps. A failed
        // QCOMPARE leaves only this lambda, so lampsBehind would stay 0 and the check after the
        // click would fail as well.
        run.modals.then([&](QWidget* window) {
            QCOMPARE(window, static_cast<QWidget*>(FormAbout));
            const int shown = gameState().ShownCount;
            run.clock.advance(2000);
            lampsBehind = gameState().ShownCount - shown;
        });
        ProgramRun::click(FormSparvik->ImageLogo);
        QVERIFY(run.modals.done());
        QVERIFY(lampsBehind >= 3);
    }

    void betweenGamesTheShortcutsWork()
    {
        ProgramRun run;
        run.passSplash();
        run.modals.then([](QWidget* w) { QCOMPARE(w, static_cast<QWidget*>(FormControls)); });
        ProgramRun::key(Qt::Key_F8);
        QVERIFY(run.modals.done());
        // Taken after the controls window has closed, so the difference covers only what F2 does.
        const qint64 before = run.clock.now();
        ProgramRun::key(Qt::Key_F2);
        QCOMPARE(run.clock.now() - before, qint64(400));
        QCOMPARE(FormSparvik->Napit->Tag, 1);
    }

    // Rows hold names instead of widget pointers because this runs before the slot has built its
    // ProgramRun. Rectangles are relative to each widget's parent. The numbers interlock:
    // PanelMain starts at 89, where PanelMenu ends, and 89 + 514 gives the client width of 603;
    // the lamps stand 107 apart, 100 wide with a gap of 7.
    void layoutMatchesTheDesign_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("PanelMenu") << "PanelMenu" << QRect(0, 0, 89, 247);
        QTest::newRow("ButtonNewGame") << "ButtonNewGame" << QRect(8, 8, 73, 33);
        QTest::newRow("ButtonTop10") << "ButtonTop10" << QRect(8, 48, 73, 33);
        QTest::newRow("RadioGroupGames") << "RadioGroupGames" << QRect(8, 128, 73, 105);
        QTest::newRow("PanelMain") << "PanelMain" << QRect(89, 0, 514, 247);
        QTest::newRow("Image1") << "Image1" << QRect(0, 0, 255, 128);
        QTest::newRow("Image2") << "Image2" << QRect(255, 0, 255, 128);
        QTest::newRow("ImageLogo") << "ImageLogo" << QRect(8, 8, 85, 25);
        QTest::newRow("LCDLabelScore") << "LCDLabelScore" << QRect(224, 16, 70, 52);
        QTest::newRow("Napit") << "Napit" << QRect(0, 127, 510, 116);
        QTest::newRow("red lamp") << "FRed" << QRect(45, 20, 100, 73);
        QTest::newRow("blue lamp") << "FBlue" << QRect(152, 20, 100, 80);
        QTest::newRow("green lamp") << "FGreen" << QRect(259, 20, 100, 80);
        QTest::newRow("yellow lamp") << "FYellow" << QRect(366, 20, 100, 80);
    }
    void layoutMatchesTheDesign()
    {
        QFETCH(QString, component);
        QFETCH(QRect, geometry);
        ProgramRun run;
        run.passSplash();
        TFormSparvik* f = FormSparvik;
        // Every name used in the data rows needs an entry here, because value() returns a null
        // pointer for an unknown key and the result is dereferenced at once.
        const QHash<QString, QWidget*> widgets{{"PanelMenu", f->PanelMenu},
                                               {"ButtonNewGame", f->ButtonNewGame},
                                               {"ButtonTop10", f->ButtonTop10},
                                               {"RadioGroupGames", f->RadioGroupGames},
                                               {"PanelMain", f->PanelMain},
                                               {"Image1", f->Image1},
                                               {"Image2", f->Image2},
                                               {"ImageLogo", f->ImageLogo},
                                               {"LCDLabelScore", f->LCDLabelScore},
                                               {"Napit", f->Napit},
                                               {"FRed", f->Napit->FRed},
                                               {"FBlue", f->Napit->FBlue},
                                               {"FGreen", f->Napit->FGreen},
                                               {"FYellow", f->Napit->FYellow}};
        QCOMPARE(widgets.value(component)->geometry(), geometry);
    }

    void workingSizeGivesTheFixedClientAreaAndPlace()
    {
        ProgramRun run;
        run.passSplash();
        QCOMPARE(FormSparvik->centralWidget()->size(), QSize(603, 247));
        QCOMPARE(FormSparvik->minimumSize(), FormSparvik->maximumSize()); // fixed border
        QCOMPARE(FormSparvik->pos(), QPoint(205, 210));
        // The outer height counts the menu bar, which a desktop's global menu would take away.
        QVERIFY(!FormSparvik->menuBar()->isNativeMenuBar());
    }

    void memoryLabelsStandRaisedAndBoldAtTheirPlaces()
    {
        ProgramRun run;
        const QList<QPair<TLabel3D*, QPoint>> places{{FormSparvik->Label1, {8, 74}},
                                                     {FormSparvik->LabelLevel, {88, 72}},
                                                     {FormSparvik->Label2, {8, 96}},
                                                     {FormSparvik->LabelLKM, {248, 96}}};
        for (const auto& [label, place] : places) {
            QCOMPARE(label->pos(), place);
            QVERIFY(label->font().bold());
            QCOMPARE(label->HighLightColor(), QColor(128, 128, 128));
            QCOMPARE(label->Bevel(), TLabel3DBevel::bvRaised);
        }
        QCOMPARE(FormSparvik->Label1->text(), QStringLiteral("Taso:"));
        QCOMPARE(FormSparvik->Label2->text(), QStringLiteral("Nappeja painettavana:"));
        // Drawn in the full-width face, not the window's narrowed one, and clear of the count.
        const QFont arialBold = designFont(QStringLiteral("Arial"), 21, true);
        QCOMPARE(FormSparvik->Label2->font().stretch(), arialBold.stretch());
        QVERIFY(FormSparvik->Label2->geometry().right() < FormSparvik->LabelLKM->x());
        QCOMPARE(FormSparvik->Label1->font().pixelSize(), 21);
        QCOMPARE(FormSparvik->LabelLKM->font().pixelSize(), 24);
    }

    void menuHasItsCaptionsAndShortcuts()
    {
        ProgramRun run;
        TFormSparvik* f = FormSparvik;
        QCOMPARE(f->MenuGame->title(), QStringLiteral("&Peli"));
        QCOMPARE(f->MenuOptions->title(), QStringLiteral("&Asetukset"));
        QCOMPARE(f->MenuHelp->title(), QStringLiteral("&Ohje"));
        // text() returns the caption with its & mnemonic marker, so the markers are compared too.
        // QString reads these literals as UTF-8, so the file must stay in that encoding for the
        // accented caption to match.
        const QList<QPair<QAction*, QString>> items{{f->MenuNewGame, "&Uusi"},    {f->MenuTop10, "&Top 10"},
                                                    {f->MenuExit, "&Lopeta"},     {f->MenuControls, "&Ohjaimet..."},
                                                    {f->MenuSounds, "&Äänet"},    {f->SparvikHelp, "&Apua"},
                                                    {f->MenuAbout, "&Tietoja..."}};
        for (const auto& [item, caption] : items)
            QCOMPARE(item->text(), caption);
        QCOMPARE(f->MenuNewGame->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(f->MenuControls->shortcut(), QKeySequence(Qt::Key_F8));
        QCOMPARE(f->SparvikHelp->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void soundSwitchFlips()
    {
        ProgramRun run;
        // The switch starts checked, so one trigger must clear it and a second must set it again.
        FormSparvik->MenuSounds->trigger();
        QVERIFY(!FormSparvik->MenuSounds->isChecked());
        FormSparvik->MenuSounds->trigger();
        QVERIFY(FormSparvik->MenuSounds->isChecked());
    }

    void playWavWithAnEmptyNameDoesNothing()
    {
        ProgramRun run;
        // An empty name has to be dropped before any attempt to play, since a wave that cannot be
        // played brings up a message box.
        FormSparvik->PlayWav(QString());
        QVERIFY(run.modals.seen().isEmpty());
    }

    void anUnplayableWaveIsReportedAndTheCallerGoesOn()
    {
        ProgramRun run;
        run.passSplash();
        QFile::remove(run.path("claps.wav"));
        QString report;
        // The two handlers are used in order: first the error box, then the top ten window. The
        // second one arriving shows that the click carried on after the failed sound. The text is
        // stored here so that it can be checked once the box is gone.
        run.modals.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            report = box->text();
        });
        run.modals.then([](QWidget* w) { QCOMPARE(w, static_cast<QWidget*>(FormTopTen)); });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY2(run.modals.done(), qPrintable(run.modals.seen().join(" / ")));
        QVERIFY(report.contains(QStringLiteral("claps.wav")));
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), QStringLiteral("00"));
    }

    void exitClosesTheMainWindow()
    {
        ProgramRun run;
        run.passSplash();
        FormSparvik->MenuExit->trigger();
        QVERIFY(!FormSparvik->isVisible());
    }
};

// The moc include has to come after the class, because a Q_OBJECT class defined in a .cpp file
// needs its generated code compiled where the full definition is visible.
SPARVIK_TEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
