// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// One run of the built game as a player starts it, on the given X display or Wayland
// compositor, with a fresh temporary folder as XDG_DATA_HOME, on a desktop whose first UI
// language is the one given (whatever the machine running the tests has).
class GameRun {
public:
    enum class WindowSystem { X11, Wayland };

    // `display` is the X display (DISPLAY) or the compositor's socket (WAYLAND_DISPLAY).
    GameRun(const QString& display, const QString& language, WindowSystem system = WindowSystem::X11);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Before start: the desktop's scale, as Qt's scale factor.
    void setScale(int scale);
    // Before start: the runtime folder of another game, as two games on one desktop share it.
    void shareRuntimeFolder(const GameRun& other);
    // Before start: the game's address space limited to so many MiB (prlimit --as).
    void limitAddressSpace(int mebibytes);
    bool start();
    // The desktop's runtime folder (XDG_RUNTIME_DIR) the game is given.
    QString runtimeFolder() const;
    // The game's data folder, where it puts its first-run files and runs.
    QString dataFolder() const;
    QByteArray readFile(const QString& name) const;
    qint64 processId() const { return process_.processId(); }

    // Waits for the game to end by itself; true when it ended normally with exit code 0.
    bool waitForExit(int timeoutMs);
    // Waits for the game to end by itself; its exit code, none when it is still running or
    // ended by a signal.
    std::optional<int> waitForExitCode(int timeoutMs);
    // What the game printed, for the report of a failed test.
    QString output() const;

private:
    void setVariable(const QString& name, const QString& value);

    QTemporaryDir home_;
    QProcess process_;
};
