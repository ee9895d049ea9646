// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"

#include "accessible_control.h"
#include "game_button.h"
#include "game_mode.h"
#include "random.h"
#include "round_arithmetic.h"
#include "system_colors.h"
#include "timer.h"

#include <QPainter>

namespace {

TGameState game;

} // namespace

TGameState& gameState()
{
    return game;
}

TPB::TPB(QWidget* owner) : QWidget(owner)
{
    ResetSequence();
    Randomize();
    FTimer = new TTimer(this);
    FTimer->OnTimer = [this](QObject* sender) { TimerTick(sender); };
    FTimer->SetEnabled(false);

    FHighIndex = 3;
    game.ShowLength = 1;
    game.LevelPresses = 0;
    game.ShowIndex = 0;
    game.LastLit = 0;
    game.NextLit = 0;
    game.TwistRange = TwistRangeStart;

    // Every lamp starts red and sized to its pictures; setting the size first and the
    // colour after leaves the red lamp at 73 rows, the others back at their pictures' 80.
    for (int i = 0; i <= FHighIndex; ++i) {
        auto* lamp = new TPeliNappi(this);
        lamp->setGeometry(45 + 107 * i, 20, 100, 73);
        game.Buttons[i] = lamp;
    }
    FRed = game.Buttons[0];
    FBlue = game.Buttons[1];
    FGreen = game.Buttons[2];
    FYellow = game.Buttons[3];
    FRed->SetVari(TVari::Red);
    FRed->OnClick = [this](QObject* sender) { RedClick(sender); };
    FBlue->SetVari(TVari::Blue);
    FBlue->OnClick = [this](QObject* sender) { BlueClick(sender); };
    FGreen->SetVari(TVari::Green);
    FGreen->OnClick = [this](QObject* sender) { GreenClick(sender); };
    FYellow->SetVari(TVari::Yellow);
    FYellow->OnClick = [this](QObject* sender) { YellowClick(sender); };

    QPalette white = palette();
    white.setColor(QPalette::Window, Colors::clWhite);
    setPalette(white);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // The board holds the focus through a game, without a frame, and says what happens there.
    AccessibleControl::describe(this, {.role = QAccessible::Grouping, .focusable = true});
}

void TPB::announce(const QString& news)
{
    AccessibleControl::announceDescription(this, news);
}

// The panel's raised bevel, one pixel wide.
void TPB::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(Colors::clBtnHighlight());
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(Colors::clBtnShadow());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void TPB::LightButton(bool on, int index)
{
    game.Buttons[index]->SetOnOff(on);
}

void TPB::TimerTick(QObject*)
{
    const GameMode mode = gameModeOf(Tag);
    switch (mode) {
    case GameMode::Speedy:
    case GameMode::Twisted:
        // A full sequence has no room for another lamp: the game waits for the presses.
        if (game.ShownCount >= TGameState::SequenceLength) {
            FTimer->SetEnabled(false);
            return;
        }
        if (mode == GameMode::Speedy) {
            // The player can only press out the lamps shown once the interval reaches 0.
            // That is meant; a floor here would let a Speedy game run on for ever and
            // change every long game's score.
            FTimer->SetInterval(speedyInterval(FTimer->Interval()));
        } else {
            FTimer->SetInterval(twistedInterval(Random(game.TwistRange)));
            game.TwistRange = narrowedTwistRange(game.TwistRange);
        }
        while (game.NextLit == game.LastLit)
            game.NextLit = Random(4);
        game.Sequence[game.ShownCount] = game.NextLit;
        ++game.ShownCount;
        break;
    case GameMode::Memory:
        if (game.ShowIndex >= game.ShowLength || game.ShowIndex >= TGameState::SequenceLength
            || game.Sequence[game.ShowIndex] < 0) {
            endShowing();
            return;
        }
        game.NextLit = game.Sequence[game.ShowIndex];
        ++game.ShowIndex;
        break;
    case GameMode::None: return;
    }
    inOnePicture([this] {
        LightButton(false, game.LastLit);
        LightButton(true, game.NextLit);
    });
    game.LastLit = game.NextLit;
    announce(TPeliNappi::litText(game.Buttons[game.NextLit]->Vari()));
}

void TPB::endShowing()
{
    game.ShowIndex = 0;
    game.ShownCount = 0;
    game.CorrectCount = 0;
    ++game.ShowLength;
    LightButton(false, game.LastLit);
    FTimer->SetEnabled(false);
}

void TPB::AllOn()
{
    setAll(true);
}

void TPB::AllOff()
{
    setAll(false);
}

void TPB::setAll(bool on)
{
    inOnePicture([this, on] {
        for (int i = 0; i <= FHighIndex; ++i)
            game.Buttons[i]->SetOnOff(on);
    });
}

void TPB::inOnePicture(const std::function<void()>& change)
{
    // With their updates off the lamps' own repaints wait, and the board's one repaint
    // brings the whole change to the screen in a single flush of its rectangle.
    for (TPeliNappi* lamp : game.Buttons)
        lamp->setUpdatesEnabled(false);
    change();
    for (TPeliNappi* lamp : game.Buttons)
        lamp->setUpdatesEnabled(true);
    repaint();
}

void TPB::ButtonPressed(int index)
{
    // A Memory showing runs while the timer does; the board takes no press meanwhile.
    if (gameModeOf(Tag) == GameMode::Memory && FTimer->Enabled())
        return;
    const int at = game.CorrectCount;
    if (at < TGameState::SequenceLength && index == game.Sequence[at]) {
        ++game.CorrectCount;
        if (OnCorrectPress)
            OnCorrectPress(this);
    } else {
        stopForWrongPress();
        if (OnWrongPress)
            OnWrongPress(this);
    }
    if (gameModeOf(Tag) == GameMode::Memory) {
        ++game.LevelPresses;
        if (game.LevelPresses == game.ShowLength - 1) {
            NewSequence();
            FTimer->SetEnabled(true);
            game.LevelPresses = 0;
        }
    }
}

void TPB::stopForWrongPress()
{
    FTimer->SetEnabled(false);
    game.TwistRange = TwistRangeStart;
}

void TPB::RedClick(QObject*)
{
    ButtonPressed(0);
}

void TPB::BlueClick(QObject*)
{
    ButtonPressed(1);
}

void TPB::GreenClick(QObject*)
{
    ButtonPressed(2);
}

void TPB::YellowClick(QObject*)
{
    ButtonPressed(3);
}

void TPB::NewSequence()
{
    for (int i = 0; i < TGameState::SequenceLength; ++i) {
        int lamp = Random(4);
        while (i > 0 && lamp == game.Sequence[i - 1])
            lamp = Random(4);
        game.Sequence[i] = lamp;
    }
}

void TPB::ResetSequence()
{
    game.Sequence.fill(-1);
    game.ShowLength = 1;
    game.LevelPresses = 0;
    game.ShowIndex = 0;
    game.ShownCount = 0;
    game.CorrectCount = 0;
}
