// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/keyboard.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

// Builds Qt key events that carry both a key code and its text. type() goes from characters to key
// codes, while key() and autoRepeat() go from key codes to text through x11Text(). The events go
// straight to the given widget, so the caller chooses who has the keyboard.
QString Keyboard::x11Text(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    default: break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (modifiers & Qt::ControlModifier)
            return QString(QChar(key - Qt::Key_A + 1));
        // Qt's letter codes are those of the capitals, so Key_C is 67, "C", with Shift and 67 - 65
        // + 97 = 99, "c", without.
        return QString(QChar(modifiers & Qt::ShiftModifier ? int(key) : key - Qt::Key_A + 'a'));
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key));
    return QString();
}

void Keyboard::type(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // For Latin letters the key code equals the capital's Unicode value; the control
        // characters have no such match and are mapped below.
        Qt::Key code = Qt::Key(c.toUpper().unicode());
        switch (c.unicode()) {
        case '\r': code = Qt::Key_Return; break;
        case 0x1b: code = Qt::Key_Escape; break;
        case '\b': code = Qt::Key_Backspace; break;
        case '\t': code = Qt::Key_Tab; break;
        case 0x7f: code = Qt::Key_Delete; break;
        default: break;
        }
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        // A key can lead to the target's deletion. The guard then turns null and the rest of the
        // text is dropped instead of going to a dead widget.
        QPointer<QWidget> guard(target);
        QTest::sendKeyEvent(QTest::Click, target, code, QString(c), modifiers);
        if (!guard)
            return;
    }
}

void Keyboard::key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, target, key, x11Text(key, modifiers), modifiers);
}

void Keyboard::autoRepeat(QWidget* target, Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers)
{
    const QString text = x11Text(key, modifiers);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(target, true, key, modifiers, text, true);
        QTest::simulateEvent(target, false, key, modifiers, text, true);
    }
}
