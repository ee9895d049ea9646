// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real window manager on an X display, as on a player's desktop: frames, title bars,
// placement and focus are its own. Each runs with a home of its own and no session bus (but
// xfwm4, which needs one: a bus of its own), so that a test never touches the settings of the
// user running it.
class WindowManager {
public:
    enum class Kind {
        Openbox, // with its stock configuration
        Mutter, // as a GNOME session runs it: modal dialogs attached to their parents
        KWin, // as KDE Plasma runs it, with its Breeze title bars
        Xfwm4, // as Xfce runs it, without its compositor
    };

    explicit WindowManager(Kind kind = Kind::Openbox) : kind_(kind) { }
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Starts it and waits until it manages the display; on failure `error` says why.
    bool start(const QString& display, QString* error);
    // What XDG_CURRENT_DESKTOP says on its desktop ("GNOME", "KDE"); empty for openbox,
    // which is no desktop's own.
    QString desktop() const;

private:
    bool managing() const;
    // xfwm4 reads its settings through a session bus: one of its own, ending with it.
    bool startSessionBus(QProcessEnvironment& environment, QString* error);

    Kind kind_;
    QTemporaryDir home_;
    QProcess bus_;
    QProcess process_;
};
