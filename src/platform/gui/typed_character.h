// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

// The character a key press types for the game's key handlers: printable
// characters, the space, Enter (either), Escape, Backspace, Tab and Ctrl with a letter.
// Delete (whose X11 text is "\x7f"), Insert and the other editing and navigation keys,
// function keys, lone modifiers and command chords type nothing.
std::optional<QChar> typedCharacter(const QKeyEvent& event);

// Alt (the menu's), Super or Hyper (the desktop's; Qt reports either as Meta) held with the
// key: a command, which types nothing though X11 gives it the key's text.
bool isCommandChord(const QKeyEvent& event);
