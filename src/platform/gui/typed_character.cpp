// SPDX-License-Identifier: GPL-3.0-or-later
#include "typed_character.h"

#include <QKeyEvent>

std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1 || isCommandChord(event))
        return std::nullopt;
    const QChar c = text.at(0);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return c;
    case Qt::Key_Delete:
    case Qt::Key_Insert: return std::nullopt;
    default: break;
    }
    const bool controlLetter =
        (event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
    if (c.category() == QChar::Other_Control && !(controlLetter && c.unicode() < 0x20))
        return std::nullopt;
    return c;
}

bool isCommandChord(const QKeyEvent& event)
{
    return (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}
