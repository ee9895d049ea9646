// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_lock.h"

#include "exception.h"
#include "staged_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A lock holds nothing; a lock file left by an earlier version holds a process id, a
// program name, a host name and two machine ids: far less.
constexpr off_t LockSizeCap = 4096;
constexpr int RetryMs = 50;

} // namespace

TableLock::TableLock(const QString& tableName, int waitMs)
    : tableName_(tableName), path_(replacedFile(QFile::encodeName(tableName)) + ".lock")
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        fd_ = openLock();
        if (fd_ < 0)
            return;
        int locked = 0;
        while ((locked = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) { }
        // A file system without locks guards nothing, as a folder that takes no lock file.
        if (locked != 0 && errno != EWOULDBLOCK) {
            ::close(std::exchange(fd_, -1));
            return;
        }
        // The game that held it may have removed it while this one waited: the lock is
        // then on a file nobody else will open, and the name is taken afresh.
        if (locked == 0 && stillNamed()) {
            removeStagedLeftovers(replacedFile(QFile::encodeName(tableName_)));
            return;
        }
        ::close(std::exchange(fd_, -1));
        if (deadline.hasExpired())
            throw EInOutError(
                tr("Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.").arg(tableName_));
        if (locked != 0)
            QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, RetryMs)));
    }
}

TableLock::~TableLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so nobody can take a lock on it that another game's fresh
    // file would not see; a game waiting on it takes the name afresh.
    if (stillNamed())
        ::unlink(path_.constData());
    ::close(fd_);
}

int TableLock::openLock() const
{
    // Read-only is enough for an flock, and lets players who share a table share its lock.
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path_.constData(), Flags | O_CREAT, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder that refuses a new file may still hold a lock that can be opened.
        fd = ::open(path_.constData(), Flags);
        if (fd < 0 && errno == ENOENT)
            return -1;
    }
    if (fd < 0) {
        if (errno == EACCES)
            refuse(tr("Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen."));
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == ENODEV || errno == EOPNOTSUPP)
            refuse(tr("Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen."));
        return -1;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > LockSizeCap) {
        ::close(fd);
        refuse(tr("Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen."));
    }
    return fd;
}

// Whether the lock's name still leads to the file this lock holds.
bool TableLock::stillNamed() const
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(fd_, &held) == 0 && ::lstat(path_.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

void TableLock::refuse(const QString& why) const
{
    throw EInOutError(why.arg(tableName_, QFile::decodeName(path_)));
}
