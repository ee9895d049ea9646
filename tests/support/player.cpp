// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/player.h"

#include "button_board.h"
#include "form_sparvik.h"
#include "forms.h"
#include "game_button.h"
#include "radio_group.h"
#include "support/program_run.h"
#include "timer.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Plays through clicks on the main window and reads the lamps back from the game state. Time moves
// only in nextTick(), one board tick per call, so the loops that watch or press lamps see the
// state after each tick.
void Player::chooseMode(const QString& mode)
{
    for (QRadioButton* item : FormSparvik->RadioGroupGames->findChildren<QRadioButton*>())
        if (item->text() == mode) {
            ProgramRun::click(item);
            return;
        }
    // QFAIL, like QVERIFY and QCOMPARE below, leaves only this method; the calling test goes on.
    QFAIL(qPrintable(QStringLiteral("no mode item ") + mode));
}

void Player::newGame()
{
    ProgramRun::click(FormSparvik->ButtonNewGame);
}

QList<int> Player::litLamps()
{
    QList<int> lit;
    for (int i = 0; i < 4; ++i)
        if (gameState().Buttons[i]->OnOff())
            lit.append(i);
    return lit;
}

void Player::clickLamp(int index)
{
    ProgramRun::click(gameState().Buttons[index]);
}

bool Player::nextTick()
{
    TTimer* timer = FormSparvik->Napit->FTimer;
    // watchShowing() loops until this returns false, so it relies on the board's timer stopping
    // when the showing ends.
    if (!timer->Enabled() || timer->Interval() <= 0)
        return false;
    run_.clock.advance(run_.clock.untilNextTick());
    return true;
}

void Player::pressLitLamps(int n)
{
    for (int i = 0; i < n; ++i) {
        QVERIFY(nextTick());
        const QList<int> lit = litLamps();
        QCOMPARE(lit.size(), 1);
        clickLamp(lit.first());
    }
}

QList<int> Player::watchShowing()
{
    QList<int> shown;
    while (nextTick()) {
        const QList<int> lit = litLamps();
        // Ticks with all lamps dark add nothing, and a lamp lit on two ticks adds two entries.
        if (!lit.isEmpty())
            shown.append(lit.first());
    }
    return shown;
}

QList<int> Player::playMemoryLevel()
{
    const QList<int> shown = watchShowing();
    // The clicks follow each other with no clock time between them.
    for (int lamp : shown)
        clickLamp(lamp);
    return shown;
}
