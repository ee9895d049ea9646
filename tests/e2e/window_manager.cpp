// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_manager.h"

#include "child_process.h"
#include "wait_until.h"

#include <QStandardPaths>

using namespace std::chrono_literals;

WindowManager::~WindowManager()
{
    // Stopped before home_ is destroyed, which deletes the folder that holds its log and its
    // settings.
    stopProcess(process_);
}

bool WindowManager::start(const QString& display, QString* error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        *error = QStringLiteral("openbox is not installed (scripts/install-deps test installs it)");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    // With a fresh HOME and without the two XDG variables, which would take precedence over it,
    // openbox finds no settings of the user who runs the tests and falls back on its stock ones.
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    process_.setProcessEnvironment(environment);
    process_.setProgram(program);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(home_.filePath(QStringLiteral("openbox.log")));
    endWithThisProgram(process_);
    process_.start();
    // The tests run in this order and stop at the first failure. managing() is asked once more at
    // the end because the wait also ends when openbox is no longer running.
    if (!home_.isValid() || !process_.waitForStarted(10000)
        || !waitUntil([&] { return managing() || process_.state() == QProcess::NotRunning; }, 20s) || !managing()) {
        *error = QStringLiteral("openbox did not come up");
        return false;
    }
    return true;
}

// A window manager announces itself on the root window (EWMH).
bool WindowManager::managing() const
{
    QProcess xprop;
    xprop.setProcessEnvironment(process_.processEnvironment());
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    // The words come from xprop's way of printing a window property. While no window manager has
    // set it, xprop prints a message without them, so the text decides and not the exit code.
    return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
}
