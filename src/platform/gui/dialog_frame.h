// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QString;
class QWidget;

// What a window manager needs to treat a secondary window as a dialog of the game.
namespace DialogFrame {
// A fixed-size dialog's title bar: the system menu and the close box, nothing to minimise
// or maximise.
inline constexpr Qt::WindowFlags FixedFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The window a dialog belongs to: the window of `parent` when there is one, else the
// application's main window, else the active window. Null before any window exists.
QWidget* owner(QWidget* parent = nullptr);
// The outer width that a title bar needs to show the caption whole beside the window
// manager's icon and buttons; the title font is the desktop's, so the estimate is generous.
int widthForCaption(const QString& caption);

// Shows a modal window as a dialog that the window manager leaves where the game puts it.
// The game blocks its other windows itself; told that the window is modal, a window
// manager may pin it to its owner's centre (mutter in a GNOME session) or minimise the
// whole game with it (KWin), so it is not told. Minimised all the same, the window comes
// straight back: nothing else of the game answers while it is open; a fixed-size window
// maximised by a title bar that offers it anyway gets its own size back.
void showModal(QWidget* window);
} // namespace DialogFrame
