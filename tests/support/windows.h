// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QWidget;

// A window and its controls as a player meets them.

// The window comes to the front and takes the keyboard, as when the player clicks it or a
// shown window does; true when it is the active window then. Null does nothing.
bool activate(QWidget* window);

// Where the window system sends a key for the window: its focused control, else the window.
QWidget* keyTarget(QWidget* window);

// What the widget draws, in 32-bit RGB.
QImage shown(QWidget* widget);

// The top rows of a lamp bitmap (100 pixels wide), as a lamp of that height shows it.
QImage lampBitmap(const char* name, int rows = 80);
