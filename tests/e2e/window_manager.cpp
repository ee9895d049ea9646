// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_manager.h"

#include "child_process.h"
#include "wait_until.h"

#include <QStandardPaths>

using namespace std::chrono_literals;

WindowManager::~WindowManager()
{
    stopProcess(process_);
    stopProcess(bus_);
}

bool WindowManager::start(const QString& display, QString* error)
{
    const QString name = kind_ == Kind::Openbox ? QStringLiteral("openbox") : QStringLiteral("xfwm4");
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        *error = QStringLiteral("%1 is not installed (scripts/install-deps test installs it)").arg(name);
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    if (kind_ == Kind::Xfwm4 && !startSessionBus(environment, error))
        return false;
    process_.setProcessEnvironment(environment);
    process_.setProgram(program);
    // Without a compositor, as the X server of the tests has no GL.
    if (kind_ == Kind::Xfwm4)
        process_.setArguments({QStringLiteral("--compositor=off")});
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(home_.filePath(name + QStringLiteral(".log")));
    endWithThisProgram(process_);
    process_.start();
    if (!home_.isValid() || !process_.waitForStarted(10000)
        || !waitUntil([&] { return managing() || process_.state() == QProcess::NotRunning; }, 20s) || !managing()) {
        *error = QStringLiteral("%1 did not come up").arg(name);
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
    bus_.setStandardErrorFile(home_.filePath(QStringLiteral("dbus.log")));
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

// A window manager announces itself on the root window (EWMH).
bool WindowManager::managing() const
{
    QProcess xprop;
    xprop.setProcessEnvironment(process_.processEnvironment());
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}
