// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_frame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Room for a window icon and up to five buttons, each about a title bar's height wide.
constexpr int TitleBarItems = 6;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Takes the modal state out of the window's _NET_WM_STATE, keeping the other states.
void withdrawModalState(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t modal = internAtom(connection, "_NET_WM_STATE_MODAL");
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::vector<xcb_atom_t> kept(atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
    std::erase(kept, modal);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, kept.size(), kept.data());
}

// Nobody else may look at the window between Qt's mapping it and the state being withdrawn:
// a window manager reads the state once, when it takes the window on.
class ServerGrab {
public:
    explicit ServerGrab(xcb_connection_t* connection) : connection_(connection) { xcb_grab_server(connection_); }
    ~ServerGrab()
    {
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    xcb_connection_t* connection_;
};

// Brings a modal window back as soon as the window manager minimises it, and a fixed-size
// window back to its size when it is maximised: title bars that ignore the window's hints
// (Qt's own under Wayland) offer both, and a maximised dialog would stand over the game's
// title and menu bar.
class KeptInSight : public QObject {
    Q_OBJECT

public:
    explicit KeptInSight(QWidget* window) : QObject(window), window_(window)
    {
        // Restored once the state change has been handled, not from inside its handling.
        restore_.setSingleShot(true);
        restore_.setInterval(0);
        connect(&restore_, &QTimer::timeout, this, &KeptInSight::restore);
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return false;
        const bool fixedSize = window_->minimumSize() == window_->maximumSize();
        if ((window_->isModal() && window_->isMinimized()) || (fixedSize && window_->isMaximized()))
            restore_.start();
        return false;
    }

private:
    void restore()
    {
        window_->setWindowState(window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window_->activateWindow();
    }

    QWidget* window_;
    QTimer restore_;
};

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

void DialogFrame::showModal(QWidget* window)
{
    if (!window->findChild<KeptInSight*>(QString(), Qt::FindDirectChildrenOnly))
        new KeptInSight(window);
    // Other platforms may offer the interface too (the offscreen one does), without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || window->isVisible()) {
        window->show();
        return;
    }
    const ServerGrab grab(connection);
    window->show();
    withdrawModalState(connection, static_cast<xcb_window_t>(window->winId()));
}

#include "dialog_frame.moc"
