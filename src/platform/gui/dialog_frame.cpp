// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_frame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMainWindow>
#include <QStyle>

namespace {

// Room for a window icon and up to five buttons, each about a title bar's height wide.
constexpr int TitleBarItems = 6;

} // namespace

QWidget* DialogFrame::owner(QWidget* parent)
{
    if (parent)
        return parent->window();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window))
            return window;
    return QApplication::activeWindow();
}

int DialogFrame::widthForCaption(const QString& caption)
{
    // Window managers draw titles in a bold face, often a point larger than the windows' text.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(font).horizontalAdvance(caption) + TitleBarItems * std::max(titleBar, 20);
}
