// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_manager.h"

#include "child_process.h"
#include "wait_until.h"
#include "x_display.h"

WindowManager::~WindowManager()
{
    stopProcess(process_);
}

bool WindowManager::start(const XDisplay& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    endWithThisProgram(process_);
    process_.start(QStringLiteral("openbox"), {});
    if (!process_.waitForStarted(10000))
        return false;
    // A window manager announces itself on the root window once it manages the screen.
    return waitUntil(
        [&] {
            return display.property(0, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains(QLatin1String("window id"));
        },
        XDisplay::Patience);
}
