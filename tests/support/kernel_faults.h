// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Faults the kernel makes for this process from the moment they are called, for good (a
// seccomp filter cannot be taken back): call them in a child process of the test. A filter
// that cannot be installed ends the process with status 2.

// Every fsync fails with err, as on a failing disk.
void failSyncs(int err);
// Opening a file without a name (O_TMPFILE) fails, as on a file system that has none.
void refuseNamelessFiles();
