// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_run.h"
#include "window_manager.h"
#include "x_display.h"
#include "x_server.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// The built game on an X server of its own, under one of the window managers of a player's
// desktop or none, on a screen of its own size and scale: where the parts of the main window
// stand on that screen, and the frames around them.
class DesktopGame {
public:
    // `desktop` is "none", "openbox" or "xfwm4"; `screen` in the design's pixels.
    bool start(const QString& desktop, int scale, QSize screen = QSize(1024, 768));

    XDisplay& display() { return *display_; }
    const XWindow& mainWindow() const { return main_; }
    QString output() const { return game_->output(); }

    // Moves the main window's frame there, as a player dragging it would, and waits until it
    // stands still.
    bool moveMainWindow(QPoint frameTopLeft);

    // Places in the main window's client area below the menu bar, in the design's pixels.
    QRect onScreen(const QRect& designed) const;
    QRect score() const { return onScreen(QRect(91 + 224, 2 + 16, 70, 52)); }
    QRect labels() const { return onScreen(QRect(91 + 8, 2 + 70, 280, 56)); }
    QRect board() const { return onScreen(QRect(91, 2 + 127, 510, 116)); }
    // The main window's frame, and its title bar with the menu bar below it.
    QRect mainFrame() { return display_->frame(main_); }
    QRect titleAndMenuBars();
    QRect screen() const { return screen_; }

private:
    // Waits for the main window at its working size, still for a moment.
    bool settle();

    XServer server_;
    std::unique_ptr<WindowManager> windowManager_;
    std::optional<XDisplay> display_;
    std::unique_ptr<GameRun> game_;
    XWindow main_;
    QRect screen_;
    int scale_ = 1;
};

// "x,y wxh", for the reports of failed tests.
QString describe(const QRect& rect);
