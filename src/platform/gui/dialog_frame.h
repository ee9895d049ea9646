// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// What a window manager needs to treat a secondary window as a dialog of the game.
namespace DialogFrame {
// The window a dialog belongs to: the window of `parent` when there is one, else the
// application's main window, else the active window. Null before any window exists.
QWidget* owner(QWidget* parent = nullptr);
// The outer width that a title bar needs to show the caption whole beside the window
// manager's icon and buttons; the title font is the desktop's, so the estimate is generous.
int widthForCaption(const QString& caption);
} // namespace DialogFrame
