// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_cue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace {

bool movesFocus(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: return true;
    default: return (key.modifiers() & Qt::AltModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    }
}

bool showsFocus(const QStyleOption& option)
{
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

} // namespace

FocusCue::FocusCue(QStyle* base) : QProxyStyle(base)
{
}

void FocusCue::paint(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

bool FocusCue::shownIn(const QWidget* widget)
{
    return widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void FocusCue::polish(QApplication* application)
{
    QProxyStyle::polish(application);
    application->installEventFilter(this);
}

void FocusCue::unpolish(QApplication* application)
{
    application->removeEventFilter(this);
    QProxyStyle::unpolish(application);
}

void FocusCue::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        if (showsFocus(*option))
            paint(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusCue::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The base style marks a focused button by a tint of its frame alone.
    if (element == CE_PushButton && showsFocus(*option))
        paint(*painter, option->rect.adjusted(3, 3, -3, -3));
}

bool FocusCue::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !keyboardUsed_ && movesFocus(*static_cast<QKeyEvent*>(event))) {
        keyboardUsed_ = true;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            window->update();
        }
    } else if (event->type() == QEvent::Show && keyboardUsed_ && watched->isWidgetType()) {
        if (auto* window = static_cast<QWidget*>(watched); window->isWindow())
            window->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return QProxyStyle::eventFilter(watched, event);
}
