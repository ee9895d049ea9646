// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

// The character a key press types for the game's key handlers: printable
// characters, the space, Enter (either), Escape, Backspace, Tab and Ctrl with a letter.
// Delete (whose X11 text is "\x7f"), Insert and the other editing and navigation keys,
// function keys and lone modifiers type nothing.
std::optional<QChar> typedCharacter(const QKeyEvent& event);
