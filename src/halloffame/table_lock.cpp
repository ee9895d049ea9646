// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_lock.h"

#include "exception.h"
#include "staged_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock holds a process id, a program name, a host name and two machine ids: far less.
constexpr off_t LockSizeCap = 4096;
constexpr int RetryMs = 50;

QString lockPathOf(const QString& tableName)
{
    return QFile::decodeName(replacedFile(QFile::encodeName(tableName))) + QStringLiteral(".lock");
}

} // namespace

TableLock::TableLock(const QString& tableName, int waitMs)
    : tableName_(tableName), path_(lockPathOf(tableName)), lock_(path_)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // Looked at before every attempt: the lock, and the one that guards removing a
        // lock left behind, are opened and read by name.
        inspect(path_);
        inspect(path_ + QStringLiteral(".rmlock"));
        if (lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError)
            return;
        if (holderHasEnded() && !removable())
            throw EInOutError(tr("Tiedostoa %1 ei voi tallentaa: päättyneen pelin jättämää lukkoa %2 ei voi "
                                 "poistaa. Poista se ja yritä uudelleen.")
                                  .arg(tableName_, path_));
        if (deadline.hasExpired())
            throw EInOutError(
                tr("Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.").arg(tableName_));
        QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 1, RetryMs)));
    }
}

void TableLock::inspect(const QString& path) const
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0)
        return; // nothing there, or nothing to see: the lock's own attempt tells
    if (!S_ISREG(st.st_mode) || st.st_size > LockSizeCap)
        throw EInOutError(tr("Tiedostoa %1 ei voi tallentaa: %2 ei ole Sparvikin lukko. Poista se ja yritä uudelleen.")
                              .arg(tableName_, path));
    if (::access(name.constData(), R_OK) != 0)
        throw EInOutError(tr("Tiedostoa %1 ei voi tallentaa: lukkoa %2 ei voi lukea. Poista se ja yritä uudelleen.")
                              .arg(tableName_, path));
}

// Whether the lock names a process of this machine that no longer runs.
bool TableLock::holderHasEnded()
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock_.getLockInfo(&pid, &host, &program) || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Whether this process may take a lock away: it must open it for writing (to lock it while
// removing it) and remove it from its folder, where a sticky folder keeps other users' files.
bool TableLock::removable() const
{
    const QByteArray name = QFile::encodeName(path_);
    const QByteArray folder = folderOf(name);
    struct stat file = {};
    struct stat dir = {};
    if (::access(name.constData(), W_OK) != 0 || ::access(folder.constData(), W_OK | X_OK) != 0
        || ::lstat(name.constData(), &file) != 0 || ::stat(folder.constData(), &dir) != 0)
        return false;
    const uid_t me = ::geteuid();
    return !(dir.st_mode & S_ISVTX) || me == 0 || file.st_uid == me || dir.st_uid == me;
}
