// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProcess;

// Makes the process that the test starts end with the test program, also when the test
// program is killed (a time-out), so that no X server or game outlives a run.
void endWithThisProgram(QProcess& process);

// Stops a process that still runs: asked first, killed when it does not end in time.
void stopProcess(QProcess& process);
