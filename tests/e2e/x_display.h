// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// A top-level window as the X server has it: the geometry is the window's own client area,
// menu bar included, without the frame that a window manager may draw around it.
struct XWindow {
    quint32 id = 0;
    QString caption;
    QRect geometry;
};

// What a player sees and does on one X display, through the standard X tools: windows by
// their captions, the keyboard focus, keys and clicks sent through the server, and the
// screen's pixels read back.
class XDisplay {
public:
    // What a player sees at once may take this long on a loaded machine.
    static constexpr std::chrono::milliseconds Patience = std::chrono::seconds(20);

    explicit XDisplay(QString display) : display_(std::move(display)) { }

    QString name() const { return display_; }

    // The mapped top-level windows, the topmost first; under a window manager, each
    // program's window right after the frame that holds it (and the frame's own inner
    // window, where the window manager has one, as KWin does).
    QList<XWindow> windows() const;
    // The window's outer frame on the screen, as the window manager reports it; the window's
    // own geometry where no window manager draws one.
    QRect frame(const XWindow& window) const;
    // The mapped window whose caption is exactly this one.
    std::optional<XWindow> window(const QString& caption) const;
    std::optional<XWindow> waitForWindow(const QString& caption, std::chrono::milliseconds timeout = Patience) const;
    // Waits for the window to be mapped and to have the keyboard focus.
    std::optional<XWindow> waitForFocusedWindow(const QString& caption,
                                                std::chrono::milliseconds timeout = Patience) const;
    bool waitForWindowGone(const QString& caption, std::chrono::milliseconds timeout = Patience) const;
    quint32 focusedWindow() const;
    // The value of a window property as xprop prints it, such as "_NET_WM_WINDOW_TYPE_SPLASH".
    QString property(quint32 window, const QString& name) const;
    // The pictures of the window's icon (_NET_WM_ICON), as the window manager gets them.
    QList<QImage> icons(quint32 window) const;

    // The keyboard layout of every client that connects from now on, such as "fi".
    bool setKeyboardLayout(const QString& layout) const;
    // Gives a window the keyboard focus, as a window manager would for a new window.
    bool focus(const XWindow& window) const;
    // Presses keys by their X names, one after the other: "F2", "alt+p l", "Return".
    bool key(const QString& keys) const;
    bool type(const QString& text) const;
    bool click(const QPoint& at) const;
    // Moves the window's own top-left corner there, as its program would; the window manager
    // places the frame around it.
    bool move(const XWindow& window, const QPoint& to) const;
    // Presses the first button at one place, moves the pointer to the other in steps, as a
    // hand does, and lets go there.
    bool drag(const QPoint& from, const QPoint& to) const;
    // Asks the window manager to minimise the window, as its title bar's button does.
    bool minimize(const XWindow& window) const;

    QImage grab(const QRect& area) const;
    QImage grabScreen() const;

private:
    // The arguments of xdotool that move the pointer there: none when it is there already.
    QStringList moveTo(const QPoint& at) const;
    bool run(const QString& tool, const QStringList& arguments, QByteArray* output = nullptr) const;

    QString display_;
};
