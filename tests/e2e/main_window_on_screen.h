// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "x_display.h"

#include <QList>
#include <QPoint>
#include <QRect>

// Where the parts of the main window stand on the screen, worked out from the window's place
// as the X server reports it, and the board's lamps read back from the screen's pixels.
class MainWindowOnScreen {
public:
    static constexpr int ClientWidth = 603;
    static constexpr int ClientHeight = 247;

    MainWindowOnScreen(const XDisplay& display, const XWindow& window);

    const XWindow& window() const { return window_; }
    // The area below the menu bar.
    QRect client() const;
    // An item of the game-mode group: 0 "Speedy", 1 "Memory", 2 "Twisted".
    QPoint modeItem(int item) const;
    // The area of the four Memory labels, and of the level number alone.
    QRect levelLabels() const;
    QRect levelNumber() const;

    // The lamps lit now, by button index (0 red, 1 blue, 2 green, 3 yellow).
    QList<int> litLamps() const;

private:
    QRect playingField() const;

    const XDisplay& display_;
    XWindow window_;
};

// Pixels in the lime of the Memory labels' text; neither the flames behind them nor the
// board below them have any.
int limePixels(const QImage& image);
