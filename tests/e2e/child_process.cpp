#include "child_process.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

void endWithThisProgram(QProcess& process)
{
    // Kept across the launcher's exec of the game.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
