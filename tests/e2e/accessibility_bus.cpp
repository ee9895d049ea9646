// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility_bus.h"

#include "child_process.h"
#include "wait_until.h"

#include <QFile>
#include <QStandardPaths>

using namespace std::chrono_literals;

namespace {

const QString Launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // The launcher first: it takes the accessibility bus and its registry down with it.
    stopProcess(launcher_);
    stopProcess(session_);
}

bool AccessibilityBus::start(const QString& display, QString* error)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !QFile::exists(Launcher)) {
        *error =
            QStringLiteral("dbus-daemon or at-spi-bus-launcher is missing (scripts/install-deps test installs them)");
        return false;
    }
    if (!runtime_.isValid()) {
        *error = QStringLiteral("no runtime folder: %1").arg(runtime_.errorString());
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));

    session_.setProgram(daemon);
    session_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
    session_.setProcessEnvironment(environment);
    session_.setStandardErrorFile(QProcess::nullDevice());
    endWithThisProgram(session_);
    session_.start();
    QByteArray out;
    const bool ready = waitUntil(
        [&] {
            session_.waitForReadyRead(50);
            out += session_.readAllStandardOutput();
            return out.contains('\n') || session_.state() == QProcess::NotRunning;
        },
        20s, 0ms);
    address_ = QString::fromLatin1(out).trimmed();
    if (!ready || address_.isEmpty()) {
        *error = QStringLiteral("the session bus did not come up");
        return false;
    }

    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    launcher_.setProgram(Launcher);
    launcher_.setArguments({QStringLiteral("--launch-immediately")});
    launcher_.setProcessEnvironment(environment);
    launcher_.setStandardOutputFile(QProcess::nullDevice());
    launcher_.setStandardErrorFile(QProcess::nullDevice());
    endWithThisProgram(launcher_);
    launcher_.start();
    if (!launcher_.waitForStarted(10000)) {
        *error = QStringLiteral("at-spi-bus-launcher did not start: %1").arg(launcher_.errorString());
        return false;
    }
    return true;
}
