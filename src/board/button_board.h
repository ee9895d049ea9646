// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class TPB;
class TPeliNappi;
class TTimer;

using TPressMeth = std::function<void(TPB* Sender)>;

// The state of the game. The program has exactly one board, so it is held once, beside
// the class, rather than in the board object; the board's constructor sets it up.
struct TGameState {
    static constexpr int SequenceLength = 1001;

    // The lamps to repeat by button index, -1 beyond them: in Speedy and Twisted those
    // lit so far, in Memory the level's drawn sequence.
    std::array<int, SequenceLength> Sequence;
    int ShownCount; // Speedy, Twisted: lamps stored, the position of the next one
    int CorrectCount; // the position the next press must match
    int LastLit;
    int NextLit;
    int ShowLength; // Memory: lamps of the current or next showing
    int LevelPresses; // Memory: presses since the last completed level
    int ShowIndex; // Memory: position of the showing's next lamp
    int TwistRange; // Twisted: spread of the random part of the interval, in ms
    std::array<TPeliNappi*, 4> Buttons; // the lamps by button index
};

// The game state of the one board.
TGameState& gameState();

// The game engine: a white panel carrying the four lamps, with the timer that lights them
// and the judge of every press. The game mode is Tag, a GameMode value (None when no game
// runs); the owner writes it and drives FTimer's Interval and Enabled.
class TPB : public QWidget {
    Q_OBJECT

public:
    explicit TPB(QWidget* owner);

    int Tag = 0;
    TPeliNappi* FRed;
    TPeliNappi* FBlue;
    TPeliNappi* FGreen;
    TPeliNappi* FYellow;
    TTimer* FTimer;
    TPressMeth OnCorrectPress;
    TPressMeth OnWrongPress;

    void LightButton(bool on, int index);
    void TimerTick(QObject* Sender);
    void AllOn();
    void AllOff();
    void ButtonPressed(int index);
    // The board's part of a wrong press, before the owner hears of it: the timer stops and
    // the Twisted spread returns to its start, so the next game starts at full spread.
    void stopForWrongPress();
    void RedClick(QObject* Sender);
    void BlueClick(QObject* Sender);
    void GreenClick(QObject* Sender);
    void YellowClick(QObject* Sender);
    // Draws a whole Memory sequence with no two neighbours equal.
    void NewSequence();
    // Empties the sequence and the counters; the lamps, timer, mode, LastLit, NextLit and
    // TwistRange stay.
    void ResetSequence();
    // Said by a screen reader while the board has the focus; the same news may come again.
    void announce(const QString& news);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setAll(bool on);
    // Several lamps change as one picture: lamp by lamp, each repainting at once, the
    // screen would show the steps between, such as every lamp dark between two lit ones.
    void inOnePicture(const std::function<void()>& change);
    // Memory: the showing is over (or met an empty position); wait for the presses.
    void endShowing();

    int FHighIndex;
};
