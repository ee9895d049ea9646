// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/paint_counter.h"

#include <QEvent>
#include <QWidget>

// Counts paint events from an event filter, which returns false so that the widget still receives
// them.
PaintCounter::PaintCounter(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++count;
    return false;
}
