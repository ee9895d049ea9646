// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

void endWithThisProgram(QProcess& process)
{
    // The game ends with the test, even one that dies.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
