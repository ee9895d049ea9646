// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// Places and sizes of top-level windows as the game gives them: the screen position and
// size of the outer frame. The sizes the game gives include a frame of fixed thickness; a
// window tells that frame once (setDesignFrame: the given outer size less its client area
// as Qt counts it), and sizes are translated to the frame that this window system draws,
// so the client area keeps the size the game gave it. A size that leaves the designed
// frame no room (the speck the main window waits as under the splash) is taken as it
// stands. Every place stands placeOffset() from the screen's corner, so a second game on
// the display keeps its own places apart from the first's.
void setDesignFrame(QWidget* window, QSize frame);

// How far every place given below stands from the one given: none unless set (a game
// alone, and the tests' games).
void setPlaceOffset(QPoint offset);
QPoint placeOffset();

void setFormLeft(QWidget* window, int left);
void setFormTop(QWidget* window, int top);
void setFormWidth(QWidget* window, int width);
void setFormHeight(QWidget* window, int height);

int formLeft(const QWidget* window);
int formTop(const QWidget* window);

// The frame that the window system draws around the window. Until it has told it (a window
// not yet shown, or just mapped), the frame of the window's owner, which the same window
// manager draws alike.
QMargins frameMargins(const QWidget* window);
QSize frameSize(const QWidget* window);

// Puts the window's frame, as frameMargins() has it, at the screen position. The client area
// is placed, which the window manager keeps where it is asked to be: a window placed so
// before it is mapped stands there from its first showing, whenever its frame is drawn.
void placeFrame(QWidget* window, QPoint topLeft);

// Centres the window's frame on the whole screen; keepOnScreen then keeps it off the panels.
void centerOnScreen(QWidget* window);

// Moves the window just enough for its frame to lie inside the available area of its
// screen; a window that fits is never moved. One larger than the area keeps its top-left
// corner inside, so that its caption stays within reach. Every place given above goes
// through this; a window's first showing, where the frame becomes known, is checked again.
void keepOnScreen(QWidget* window);
