// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_preview.h"

#include "ansi_codec.h"
#include "handler_boundary.h"
#include "typed_character.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, std::function<void(char key)> onKeyPress)
    : QObject(window), window_(window), onKeyPress_(std::move(onKeyPress))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key travels up from the focused control to its parents; preview it once, on its
    // first stop, and only when it is meant for this window.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
    if (receiver != first || first->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const std::optional<QChar> typed = typedCharacter(*key);
    if (!typed || !isAnsiRepresentable(*typed))
        return false;
    // A key whose handler failed goes no further, as the handler's command stopped there.
    const char ansi = toAnsi(QString(*typed)).at(0);
    return !runHandler([&] { onKeyPress_(ansi); });
}
