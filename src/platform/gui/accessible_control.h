// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <functional>

class QWidget;

// What a screen reader is told a custom-drawn control is: a role of the desktop's (a button,
// a link, a list item), the press it offers and, for a control that shows an on/off state,
// that state as "checked". Given once, before the control is first asked about.
namespace AccessibleControl {

struct Kind {
    QAccessible::Role role = QAccessible::NoRole;
    // Runs as the press action, after the request has returned: a press may open a modal
    // window, which must not hold the assistive technology's call.
    std::function<void()> press = {};
    // The on/off state; unset for a control without one.
    std::function<bool()> on = {};
    // Focusable to assistive technology even while the keyboard cannot Tab to it.
    bool focusable = false;
};

void describe(QWidget* widget, const Kind& kind);

// Tells assistive technology that the on/off state of a described control has changed.
void notifyOnChanged(QWidget* widget);

// Tells assistive technology that the description changed, also to the text it had: a
// repeated event is how the same news is said again.
void announceDescription(QWidget* widget, const QString& description);

} // namespace AccessibleControl
