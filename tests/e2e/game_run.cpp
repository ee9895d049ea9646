// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_run.h"

#include "child_process.h"

#include <QDir>
#include <QFile>

// Sets up a game process in a temporary home, starts it and reads back what it leaves there. The
// constructor fixes the environment, the log file and the tie to the test program; the setters may
// still change variables until start launches the game. The data files and the log live in the
// temporary folder, so they can be read only as long as this object exists.
GameRun::GameRun(const QString& display, const QString& language, WindowSystem system)
{
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The suite itself runs offscreen; the game must come to this window system, and to no
    // other one that the machine may have.
    const bool x11 = system == WindowSystem::X11;
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(x11 ? QStringLiteral("DISPLAY") : QStringLiteral("WAYLAND_DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), x11 ? QStringLiteral("xcb") : QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    process_.setProcessEnvironment(environment);
    // Into a file: a pipe that nobody reads while the test waits could stall the game.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(home_.filePath(QStringLiteral("game.log")));
    process_.setProgram(QStringLiteral(SPARVIK_PROGRAM));
    endWithThisProgram(process_);
}

GameRun::~GameRun()
{
    // The destructor's body runs before the members are destroyed, so the game has been stopped
    // before home_ removes the folder it writes to.
    stopProcess(process_);
}

void GameRun::setScale(int scale)
{
    setVariable(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
}

void GameRun::shareRuntimeFolder(const GameRun& other)
{
    setVariable(QStringLiteral("XDG_RUNTIME_DIR"), other.runtimeFolder());
}

void GameRun::setVariable(const QString& name, const QString& value)
{
    // processEnvironment returns a copy, so the change counts only once it is set again, and a
    // process already running does not see it.
    QProcessEnvironment environment = process_.processEnvironment();
    environment.insert(name, value);
    process_.setProcessEnvironment(environment);
}

bool GameRun::start()
{
    process_.start();
    // True means that the program was launched, not that a window is up yet.
    return home_.isValid() && process_.waitForStarted(10000);
}

QString GameRun::runtimeFolder() const
{
    return process_.processEnvironment().value(QStringLiteral("XDG_RUNTIME_DIR"));
}

QString GameRun::dataFolder() const
{
    return home_.filePath(QStringLiteral("data/sparvik"));
}

QByteArray GameRun::readFile(const QString& name) const
{
    QFile file(QDir(dataFolder()).filePath(name));
    // A file that cannot be opened gives the same empty array as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GameRun::limitAddressSpace(int mebibytes)
{
    process_.setArguments(
        {QStringLiteral("--as=%1").arg(qint64(mebibytes) << 20), QStringLiteral("--"), process_.program()});
    process_.setProgram(QStringLiteral("prlimit"));
}

bool GameRun::waitForExit(int timeoutMs)
{
    return waitForExitCode(timeoutMs) == 0;
}

std::optional<int> GameRun::waitForExitCode(int timeoutMs)
{
    if (!process_.waitForFinished(timeoutMs) || process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

QString GameRun::output() const
{
    QFile log(home_.filePath(QStringLiteral("game.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}
