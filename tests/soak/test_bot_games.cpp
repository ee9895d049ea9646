// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi_codec.h"
#include "button_board.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "lcd_label.h"
#include "modality.h"
#include "random.h"
#include "support/game_invariants.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/record_files.h"
#include "support/soak_rows.h"
#include "support/test_main.h"
#include "timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <optional>

// A bot plays many games in every mode, by mouse and keys, mixing right presses, wrong
// presses, presses ahead of the lamps and during a Memory showing, and games left to run
// until the sequence is full. It keeps its own account of the lamps it saw, the points it
// earned and what each table file must hold, byte for byte, and checks that and the game's
// rules after every event. A second game on the same folder saves records now and then. SPARVIK_SOAK_GAMES sets the
// number of games, SPARVIK_SOAK_SEED the seed.
class TestBotGames : public QObject {
    Q_OBJECT

    struct Entry {
        int mode;
        int score;
    };
    static constexpr int GamesPerRun = 500;
    static constexpr const char* Keys = "zxcv"; // the lamps' keys from the start

    QRandomGenerator rng;
    ProgramRun* run = nullptr;
    int event = 0;
    QString where;

    int selectedMode = 1;
    std::optional<RecordFiles> records;
    std::optional<Entry> pending; // an entry left open in the hall of fame
    int finalScore = 0;
    bool hallOfFameShown = false;

    int chance(int n) { return int(rng.bounded(n)); }

    void check(const QWidget* modal = nullptr)
    {
        ++event;
        const QString broken = GameInvariants::broken(modal);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1, event %2: %3").arg(where).arg(event).arg(broken)));
        const QString files = records->differences();
        QVERIFY2(files.isEmpty(), qPrintable(QStringLiteral("%1, event %2: %3").arg(where).arg(event).arg(files)));
    }

    void saveByAnotherGame() { records->saveByAnotherGame(chance(3) + 1, QStringLiteral("Toinen"), chance(40)); }

    // Keys that type nothing, and a held key's repeats: the window in front stays.
    void keysThatDoNotAnswer(QWidget* window)
    {
        static const Qt::Key held[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Q};
        switch (chance(4)) {
        case 0: ProgramRun::key(Qt::Key_Delete); break;
        case 1: ProgramRun::key(Qt::Key_Delete, Qt::KeypadModifier); break;
        case 2: ProgramRun::autoRepeat(held[chance(5)], chance(5) + 1); break;
        default: return;
        }
        QVERIFY2(
            window->isVisible(),
            qPrintable(where + QStringLiteral(": a key that does not answer closed ") + ModalScript::describe(window)));
        check(window);
    }

    // A key that answers the window in front, or the close box.
    void answeringKey()
    {
        switch (chance(6)) {
        case 0: ProgramRun::key(Qt::Key_Return); break;
        case 1: ProgramRun::key(Qt::Key_Enter, Qt::KeypadModifier); break;
        case 2: ProgramRun::key(Qt::Key_Space); break;
        case 3: ProgramRun::key(Qt::Key_Escape); break;
        case 4: ProgramRun::type(QStringLiteral("q")); break;
        default: break; // the close box
        }
    }

    void press(int lamp, bool byKey)
    {
        if (byKey)
            ProgramRun::type(QString(QLatin1Char(Keys[lamp])));
        else
            Player::clickLamp(lamp);
    }

    void chooseMode(Player& player, int mode)
    {
        static const QString names[] = {QString(), QStringLiteral("Speedy"), QStringLiteral("Memory"),
                                        QStringLiteral("Twisted")};
        player.chooseMode(names[mode]);
        if (mode != selectedMode)
            pending.reset(); // another table: an open entry closes
        selectedMode = mode;
        check();
    }

    // The hall of fame shows the selected mode's file and the entry the bot expects; the bot
    // types a name and confirms, or leaves the entry open.
    void answerHallOfFame(QWidget* window, int score)
    {
        hallOfFameShown = true;
        check(window);
        if (score > records->tenth(selectedMode))
            pending = Entry{selectedMode, score};
        THiScore* hc = FormTopTen->HC;
        for (int k = 1; k <= 10; ++k) {
            const QString name = hc->row(k)->FNimi->text();
            const QString shown = hc->row(k)->FTulos->text();
            const auto& [expectedName, expectedScore] = records->rows(selectedMode).at(k - 1);
            QVERIFY2(name == fromAnsi(expectedName) && shown == QString::number(expectedScore),
                     qPrintable(QStringLiteral("%1: row %2 shows %3|%4").arg(where).arg(k).arg(name, shown)));
        }
        QCOMPARE(hc->EditNimi->isVisible(), pending.has_value());
        if (chance(3) == 0) { // meanwhile another game saves
            saveByAnotherGame();
            check(window);
        }
        keysThatDoNotAnswer(window);
        if (!pending || chance(5) == 0) {
            if (!pending)
                answeringKey();
            return; // closed, an open entry left for the next time
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hc->EditNimi));
        if (chance(2) == 0)
            ProgramRun::key(Qt::Key_Backspace);
        // The last name typed stands in the field, selected, so typing replaces it.
        const bool selected = hc->EditNimi->selectedText() == hc->EditNimi->text();
        const QString before = hc->EditNimi->text();
        static const QString letters = QStringLiteral("AaÄäÖöZz 09-|");
        QString typed;
        for (int i = chance(8); i > 0; --i)
            typed += letters.at(chance(int(letters.size())));
        ProgramRun::type(typed);
        const QString accepted = QString(typed).remove(u'|');
        const QString name = selected && !accepted.isEmpty() ? accepted : before + accepted;
        QVERIFY2(hc->EditNimi->text() == name,
                 qPrintable(QStringLiteral("%1: the name field holds '%2' after '%3' was typed over '%4'")
                                .arg(where, hc->EditNimi->text(), typed, before)));
        if (chance(2) == 0)
            ProgramRun::key(Qt::Key_Return);
        else
            ProgramRun::key(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!hc->EditNimi->isVisible());
        records->confirm(pending->mode, name, pending->score);
        pending.reset();
        check(window);
        keysThatDoNotAnswer(window);
        answeringKey(); // the entry is spent: any character only closes the window
    }

    void answer(QWidget* window)
    {
        if (window == FormTopTen) {
            answerHallOfFame(window, finalScore);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY2(box && box->text() == QStringLiteral("Painoit väärää nappia, pelaa uudelleen!"),
                 qPrintable(where + QStringLiteral(": unexpected window ") + ModalScript::describe(window)));
        check(window);
        // Time passes behind the message; the stopped board lights nothing.
        run->clock.advance(chance(3000));
        check(window);
        keysThatDoNotAnswer(window);
        answeringKey();
    }

    // A game's mix of moves, as weights; or a game left running until its sequence is full.
    struct Style {
        int tick, right, duringShowing, end, key;
        bool untilFull;
    };

    Style pickStyle(int mode)
    {
        if (mode != 2 && chance(40) == 0)
            return {1, 0, 0, 1, 0, true};
        return {chance(10) + 1, chance(10) + 1, chance(3), chance(2) + 1, chance(3), false};
    }

    // The lamps the bot saw and the presses it made in the game that runs.
    struct Game {
        int mode;
        QList<int> seen; // Speedy, Twisted: every lamp lit; Memory: this level's showing
        int right = 0; // right presses of the game
        int levelRight = 0; // Memory: right presses of this level
        bool showing; // Memory: the level is showing
        int next() const { return mode == 2 ? levelRight : right; }
        bool behind() const { return !showing && next() < seen.size(); }
    };

    // Lets time pass to the board's next tick and notes the lamp it lit; false when the
    // board's timer is quiet.
    bool tick(Player& player, Game& game)
    {
        if (!player.nextTick())
            return false;
        const QList<int> lit = Player::litLamps();
        if (game.mode != 2) {
            // Lamps never repeat: the same one still lit means a full sequence lit nothing new.
            if (game.seen.isEmpty() || lit.value(0, -1) != game.seen.last())
                game.seen.append(lit.value(0, -1));
        } else if (lit.isEmpty())
            game.showing = false;
        else
            game.seen.append(lit.first());
        check();
        return true;
    }

    void pressRight(Game& game)
    {
        press(game.seen[game.next()], chance(3) == 0);
        ++game.right;
        if (game.mode == 2 && ++game.levelRight == game.seen.size()) {
            game.levelRight = 0;
            game.seen.clear();
            game.showing = true;
        }
        QCOMPARE(FormSparvik->LCDLabelScore->Caption(), GameInvariants::scoreCaption(game.right));
        check();
    }

    // The end of the game: a key bound to no lamp, a wrong lamp, or a lamp ahead of those lit.
    void pressWrong(const Game& game, int keyWeight)
    {
        if (game.showing || chance(keyWeight + 1) > 0)
            ProgramRun::type(QString(QChar(u"qZ1.*"[chance(5)])));
        else if (game.behind())
            press((game.seen[game.next()] + 1 + chance(3)) % 4, chance(2) == 0);
        else
            press(chance(4), chance(2) == 0);
    }

    // One game from the new-game command to the end of its game over.
    void playGame(Player& player)
    {
        if (chance(4) == 0)
            chooseMode(player, chance(3) + 1);
        if (chance(10) == 0) {
            saveByAnotherGame();
            check();
        }
        if (chance(20) == 0) {
            finalScore = 0; // the hall of fame between games
            ProgramRun::click(FormSparvik->ButtonTop10);
            check();
        }
        Game game{selectedMode, {}, 0, 0, selectedMode == 2};
        const Style style = pickStyle(game.mode);
        if (chance(2) == 0)
            player.newGame();
        else
            ProgramRun::key(Qt::Key_F2);
        check();

        if (style.untilFull) {
            while (tick(player, game)) { }
            QCOMPARE(game.seen.size(), game.mode == 1 ? 201 : TGameState::SequenceLength);
            while (game.behind())
                pressRight(game);
        }
        for (;;) {
            if (QTest::currentTestFailed())
                return;
            int move = chance(style.tick + style.right + style.duringShowing + style.end);
            if ((move -= style.tick) < 0) {
                tick(player, game);
            } else if ((move -= style.right) < 0) {
                if (game.behind())
                    pressRight(game);
            } else if ((move -= style.duringShowing) < 0) {
                if (game.showing) {
                    press(chance(4), chance(2) == 0); // ignored by the board
                    QCOMPARE(FormSparvik->LCDLabelScore->Caption(), GameInvariants::scoreCaption(game.right));
                    check();
                }
            } else {
                break;
            }
        }
        // A game over is judged against the selected mode's file as it stands.
        const int tenthBefore = records->tenth(selectedMode);
        finalScore = game.right;
        hallOfFameShown = false;
        pressWrong(game, style.key);
        QVERIFY2(hallOfFameShown == (finalScore > tenthBefore),
                 qPrintable(QStringLiteral("%1: a score of %2 over a tenth place of %3, the hall of fame %4")
                                .arg(where)
                                .arg(finalScore)
                                .arg(tenthBefore)
                                .arg(hallOfFameShown ? "opened" : "stayed shut")));
        check();
    }

private slots:
    void gamesOfEveryKindKeepTheRules_data() { addSoakRows("games", "games", "SPARVIK_SOAK_GAMES", 100, GamesPerRun); }
    void gamesOfEveryKindKeepTheRules()
    {
        QFETCH(quint32, seed);
        QFETCH(int, games);
        rng.seed(seed);
        ProgramRun programRun;
        run = &programRun;
        // Thousands of applauses, played silently as on a machine without sound.
        programRun.setSoundsRecorded(false);
        programRun.setSoundDevice(false);
        RandomSeam::seed(rng.generate());
        programRun.modals.otherwise([this](QWidget* w) { answer(w); });
        programRun.passSplash();
        Player player(programRun);
        selectedMode = 1;
        records.emplace(programRun);
        pending.reset();
        event = 0;
        for (int game = 1; game <= games && !QTest::currentTestFailed(); ++game) {
            where = QStringLiteral("seed %1, game %2").arg(seed).arg(game);
            playGame(player);
        }
        records.reset();
        run = nullptr;
        std::printf("seed %u: %d games, %d events\n", seed, games, event);
    }
};

SPARVIK_TEST_MAIN(TestBotGames)
#include "test_bot_games.moc"
