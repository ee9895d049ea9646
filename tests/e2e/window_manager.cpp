// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_manager.h"

#include "child_process.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace std::chrono_literals;

namespace {

struct Program {
    QString executable;
    QStringList arguments;
    // The name it announces on the root window (EWMH).
    QByteArray name;
};

Program program(WindowManager::Kind kind)
{
    switch (kind) {
    case WindowManager::Kind::Mutter:
        return {QStringLiteral("mutter"), {QStringLiteral("--x11"), QStringLiteral("--replace")}, "Mutter"};
    case WindowManager::Kind::KWin: return {QStringLiteral("kwin_x11"), {QStringLiteral("--replace")}, "KWin"};
    // Without a compositor, as the X server of the tests has no GL.
    case WindowManager::Kind::Xfwm4: return {QStringLiteral("xfwm4"), {QStringLiteral("--compositor=off")}, "Xfwm4"};
    case WindowManager::Kind::Openbox: break;
    }
    return {QStringLiteral("openbox"), {}, "Openbox"};
}

} // namespace

WindowManager::~WindowManager()
{
    stopProcess(process_);
    stopProcess(bus_);
    // Ended by a signal, some leave their announcement behind (mutter does), and the programs
    // of the next test would take the display for managed.
    QProcess xprop;
    xprop.setProcessEnvironment(process_.processEnvironment());
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_SUPPORTING_WM_CHECK"),
                 QStringLiteral("-remove"), QStringLiteral("_NET_SUPPORTED")});
    xprop.waitForFinished(5000);
}

QString WindowManager::desktop() const
{
    switch (kind_) {
    case Kind::Mutter: return QStringLiteral("GNOME");
    case Kind::KWin: return QStringLiteral("KDE");
    case Kind::Openbox:
    case Kind::Xfwm4: break;
    }
    return {};
}

bool WindowManager::start(const QString& display, QString* error)
{
    const Program wm = program(kind_);
    const QString executable = QStandardPaths::findExecutable(wm.executable);
    if (executable.isEmpty()) {
        *error = QStringLiteral("%1 is not installed (scripts/install-deps test installs it)").arg(wm.executable);
        return false;
    }
    if (!home_.isValid()) {
        *error = QStringLiteral("no home for %1: %2").arg(wm.executable, home_.errorString());
        return false;
    }
    const QDir home(home_.path());
    home.mkpath(QStringLiteral("config/glib-2.0/settings"));
    home.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No session bus, and none started for the display on the side.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
    // Compositing on the processor, where the machine has no graphics card.
    environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    if (const QString desktop = this->desktop(); !desktop.isEmpty())
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    if (kind_ == Kind::Mutter) {
        // A GNOME session attaches modal dialogs (Debian sets it for XDG_CURRENT_DESKTOP=GNOME);
        // set here in a settings file of the run's own.
        QFile keyfile(home.filePath(QStringLiteral("config/glib-2.0/settings/keyfile")));
        if (!keyfile.open(QIODevice::WriteOnly)
            || keyfile.write("[org/gnome/mutter]\nattach-modal-dialogs=true\n") < 0) {
            *error = QStringLiteral("no settings for mutter: %1").arg(keyfile.errorString());
            return false;
        }
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    }
    if (kind_ == Kind::KWin) {
        // KWin is a Qt program: on this display, whatever platform the suite runs on. Its
        // places and buttons are the same without compositing, which only costs time here.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
    }
    if (kind_ == Kind::Xfwm4 && !startSessionBus(environment, error))
        return false;
    process_.setProcessEnvironment(environment);
    process_.setProgram(executable);
    process_.setArguments(wm.arguments);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(home.filePath(QStringLiteral("window-manager.log")));
    endWithThisProgram(process_);
    process_.start();
    if (!process_.waitForStarted(10000)
        || !waitUntil([&] { return managing() || process_.state() == QProcess::NotRunning; }, 30s) || !managing()) {
        QFile log(home.filePath(QStringLiteral("window-manager.log")));
        *error =
            QStringLiteral("%1 did not come up: %2")
                .arg(wm.executable,
                     log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).right(2000) : QString());
        return false;
    }
    return true;
}

bool WindowManager::startSessionBus(QProcessEnvironment& environment, QString* error)
{
    // Nothing on the bus reaches for the accessibility bus either.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    bus_.setProcessEnvironment(environment);
    bus_.setProgram(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")));
    bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    bus_.setStandardErrorFile(QDir(home_.path()).filePath(QStringLiteral("dbus.log")));
    endWithThisProgram(bus_);
    bus_.start();
    QByteArray address;
    waitUntil(
        [&] {
            bus_.waitForReadyRead(50);
            address += bus_.readAllStandardOutput();
            return address.contains('\n') || bus_.state() == QProcess::NotRunning;
        },
        20s, 0ms);
    if (!address.contains('\n')) {
        *error = QStringLiteral("no session bus for the window manager (scripts/install-deps test installs it)");
        return false;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
    return true;
}

// A window manager announces itself on the root window (EWMH) through a window of its own,
// which names it; one that ran before on the display may have left the announcement behind.
bool WindowManager::managing() const
{
    const auto xprop = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(process_.processEnvironment());
        process.start(QStringLiteral("xprop"), arguments);
        return process.waitForFinished(5000) && process.exitCode() == 0 ? process.readAllStandardOutput()
                                                                        : QByteArray();
    };
    const QByteArray check = xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const qsizetype at = check.indexOf("# ");
    if (at < 0)
        return false;
    const QString window = QString::fromLatin1(check.mid(at + 2).trimmed());
    return xprop({QStringLiteral("-id"), window, QStringLiteral("_NET_WM_NAME")})
        .contains("\"" + program(kind_).name + "\"");
}
