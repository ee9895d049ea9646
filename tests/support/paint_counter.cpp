// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/paint_counter.h"

#include <QEvent>
#include <QWidget>

PaintCounter::PaintCounter(QWidget* widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint))
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++count;
        if (onPaint_)
            onPaint_();
    }
    return false;
}
