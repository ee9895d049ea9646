// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Keys as a real keyboard under X11 sends them: the key code with the text X11 gives it
// ("\r" for either Enter, "\x1b" Escape, "\b" Backspace, "\x7f" Delete, "\x01" Ctrl+A).
class Keyboard {
public:
    // Each character by the key that types it: a capital with Shift, the others by the code
    // of their upper-case form; "\r", "\x1b", "\b", "\t" and "\x7f" by their keys.
    static void type(QWidget* target, const QString& text);
    static void key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The auto-repeats of a key held down since before: X11 sends them as presses and
    // releases marked as auto-repeat.
    static void autoRepeat(QWidget* target, Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The text X11 gives the key; empty for keys that type nothing.
    static QString x11Text(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};
