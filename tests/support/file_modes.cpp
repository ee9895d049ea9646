// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_modes.h"

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

// Tries out whether mode bits bind this process: it creates a file with no permissions in a
// temporary folder and reports whether a fresh open for reading still succeeds.
bool readsEveryFile()
{
    // The static keeps the first answer, so the trial runs once per process.
    static const bool reads = [] {
        const QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("unreadable")));
        const int created = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
        if (created < 0)
            return false;
        ::close(created);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }();
    return reads;
}
