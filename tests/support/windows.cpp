// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windows.h"

#include "bitmap_resources.h"

#include <QApplication>
#include <QWidget>

// Brings a window forward, finds the widget that gets its keys, and turns widgets and bitmaps into
// images of one pixel format so that they compare directly. Events are processed before the active
// state is read, since activation may arrive as one.
bool activate(QWidget* window)
{
    if (!window)
        return false;
    window->activateWindow();
    QCoreApplication::processEvents();
    return window->isActiveWindow();
}

QWidget* keyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage lampBitmap(const char* name, int rows)
{
    return loadBitmapResource(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32).copy(0, 0, 100, rows);
}
