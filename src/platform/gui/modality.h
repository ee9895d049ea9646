// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <functional>

class QWidget;

// Modal windows. In the game a modal window runs a nested event loop that keeps
// dispatching timer ticks until the window hides. A test installs a hook instead: the
// window is shown and handed to the hook, which answers it as a player would (keys,
// clicks, virtual time passing behind it) and closes it.
namespace Modality {
using Hook = std::function<void(QWidget* window)>;
// Installs the hook (an empty one: modal windows run their own loops again); returns the
// hook it replaces, so that a test can put that back.
Hook setHook(Hook hook);
} // namespace Modality

// Marks a window to be centred on the screen at its next showing; the mark is used up
// there, so later showings keep the place the program gives the window.
void setPositionScreenCenter(QWidget* window);

// Shows the window modally and returns when it has been hidden. Returns the dialog's
// result for a QDialog, otherwise 0.
int ShowModal(QWidget* window);

// Where a message box's frame goes, for the frame's size; asked once, as the box shows, and
// kept: a box the player moves stays where it was put.
using Placement = std::function<QPoint(QSize frame)>;

// Which keys a message box answers: any, or only those meant for it (see KeyGuard).
enum class BoxKeys { Any, MeantForIt };

// What a screen reader says of a box instead of its caption, and beside its text; an empty
// field keeps what the box shows.
struct BoxSpeech {
    QString name;
    QString description;
};

// A modal message box with one OK button; returns the button pressed.
int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::Icon icon = QMessageBox::NoIcon, BoxKeys keys = BoxKeys::Any,
               const Placement& placement = {}, const BoxSpeech& speech = {});
