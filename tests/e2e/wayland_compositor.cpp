// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_compositor.h"

#include "child_process.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace std::chrono_literals;

namespace {
// The fixed name cannot clash with another compositor's, because the socket lies in runtime_, a
// temporary folder that each object makes for itself.
const QString SocketName = QStringLiteral("wayland-sparvik");
const QString LogName = QStringLiteral("weston.log");
} // namespace

WaylandCompositor::~WaylandCompositor()
{
    // Stopped in the body, before the members go: runtime_ deletes the folder with the socket and
    // the log as it is destroyed.
    stopProcess(process_);
}

bool WaylandCompositor::start(QString* error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (program.isEmpty()) {
        *error = QStringLiteral("weston is not installed (scripts/install-deps test installs it)");
        return false;
    }
    // QTemporaryDir makes its folder in the constructor, which cannot report a failure, so it is
    // asked for here, before anything uses the path.
    if (!runtime_.isValid()) {
        *error = QStringLiteral("no run-time folder for weston: %1").arg(runtime_.errorString());
        return false;
    }
    // Wayland wants its run-time folder to be the user's alone.
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // Weston gets neither display of the session that the tests were started from.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    process_.setProcessEnvironment(environment);
    process_.setProgram(program);
    // Pixman draws in memory without a GPU; --debug lets weston-screenshooter read the screen.
    process_.setArguments({QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--width=%1").arg(ScreenWidth),
                           QStringLiteral("--height=%1").arg(ScreenHeight), QStringLiteral("--socket=") + SocketName,
                           QStringLiteral("--idle-time=0"), QStringLiteral("--debug"),
                           QStringLiteral("--log=") + runtime_.filePath(LogName)});
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // What weston prints goes to no pipe, which could fill up while nobody reads it; with the
    // channels merged this holds for stderr too. The report for a failed test comes from the --log
    // file instead.
    process_.setStandardOutputFile(QProcess::nullDevice());
    endWithThisProgram(process_);
    process_.start();
    // The socket appears once the compositor takes clients; the shell's panel is drawn soon
    // after, and with it the first picture that can be read back.
    const bool ready = waitUntil(
        [&] {
            // The socket is looked for first, since each grab starts a process that has nothing to
            // connect to before it exists. A grab may take ten seconds and the deadline is looked
            // at only between tries, so the whole wait can outlast its 20 s.
            return process_.state() == QProcess::NotRunning || (QFileInfo::exists(socket()) && !grabScreen().isNull());
        },
        20s, 50ms);
    // The wait also ends with true for a compositor that is not running, so `ready` alone does not
    // mean success.
    if (!ready || process_.state() == QProcess::NotRunning) {
        *error = QStringLiteral("weston did not come up: %1").arg(log());
        return false;
    }
    return true;
}

QString WaylandCompositor::socket() const
{
    // Built from the folder and the name alone, so it is known before the socket exists; start()
    // relies on that to poll for it.
    return runtime_.filePath(SocketName);
}

QImage WaylandCompositor::grabScreen() const
{
    // The screenshooter writes a file named for the time into its working folder.
    QTemporaryDir shots;
    QProcess shooter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
    shooter.setProcessEnvironment(environment);
    shooter.setWorkingDirectory(shots.path());
    shooter.setProcessChannelMode(QProcess::MergedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    // A tool that cannot be started fails the wait as well. After a timeout the QProcess
    // destructor kills the tool.
    if (!shooter.waitForFinished(10000) || shooter.exitStatus() != QProcess::NormalExit || shooter.exitCode() != 0)
        return {};
    const QStringList files = QDir(shots.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    if (files.size() != 1)
        return {};
    // One 32-bit format with a constant alpha lets a caller compare rows of pixels byte by byte
    // with pictures converted the same way. An unreadable file stays a null image.
    return QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
}

QString WaylandCompositor::log() const
{
    QFile file(runtime_.filePath(LogName));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}
