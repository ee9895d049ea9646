// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_guard.h"

#include "clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Watches the whole application, because a key goes to the focused control and not to the window
// itself; each showing of the window restarts the time that later keys are measured against.
KeyGuard::KeyGuard(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

KeyGuard::~KeyGuard()
{
    qApp->removeEventFilter(this);
}

bool KeyGuard::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver == window_ && event->type() == QEvent::Show) {
        shownAt_ = Clock::current().now();
        return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // The application's filter also sees receivers that are no widgets, so this check must precede
    // the cast.
    if (!receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shown at 1000, a key at 1299 is dropped; at 1300 it passes, unless it repeats.
    const bool hurried = Clock::current().now() - shownAt_ < HurryMs;
    if (!key->isAutoRepeat() && !hurried)
        return false;
    // Overriding the shortcut keeps the key from any shortcut; the press is then dropped here.
    event->accept();
    return true;
}
