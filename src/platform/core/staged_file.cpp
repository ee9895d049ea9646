// SPDX-License-Identifier: GPL-3.0-or-later
#include "staged_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

StagedFile::StagedFile(QByteArray target) : target_(std::move(target))
{
}

StagedFile::~StagedFile()
{
    discard();
}

int StagedFile::open(mode_t mode)
{
    discard();
    // The temporary file shares the target's folder, because rename and link cannot cross file
    // systems.
    QByteArray temporary = target_ + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    fd_ = fd;
    // Kept only once the file exists, so discard() never unlinks a name that was not created.
    temporary_ = temporary;
    // mkostemp creates the file with mode 0600; fchmod then sets the exact bits, which the umask
    // does not reduce.
    if (::fchmod(fd_, mode) != 0) {
        // Saved first, since the calls in discard() may overwrite errno.
        const int err = errno;
        discard();
        return err;
    }
    return 0;
}

int StagedFile::write(const QByteArray& bytes)
{
    return fd_ < 0 ? EBADF : writeAll(fd_, bytes);
}

int StagedFile::close()
{
    if (fd_ < 0)
        return EBADF;
    // The data must reach the disk before the target's name points to it. A failed sync still
    // closes the descriptor, and the first error is the one returned.
    int err = ::fsync(fd_) != 0 ? errno : 0;
    if (::close(std::exchange(fd_, -1)) != 0 && !err)
        err = errno;
    return err;
}

int StagedFile::commitByRename()
{
    int err = close();
    if (!err && ::rename(temporary_.constData(), target_.constData()) != 0)
        err = errno;
    // After a successful rename the temporary name is gone, so it is forgotten and the destructor
    // has nothing to unlink.
    if (err)
        discard();
    else
        temporary_.clear();
    return err;
}

int StagedFile::commitByLink()
{
    int err = close();
    if (!err && ::link(temporary_.constData(), target_.constData()) != 0)
        err = errno;
    // A link leaves the file under two names, so the temporary one goes on success as well as on
    // failure.
    discard();
    return err;
}

void StagedFile::discard()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.isEmpty())
        ::unlink(std::exchange(temporary_, QByteArray()).constData());
}

int writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

mode_t processUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool isWritable(const QByteArray& path, const struct stat& st)
{
    return (st.st_mode & S_IWUSR) && ::access(path.constData(), W_OK) == 0;
}

QByteArray replacedFile(const QByteArray& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr), &std::free);
    return real ? QByteArray(real.get()) : path;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "/a/b" gives "/a", "/a" gives "/" and "a" gives ".".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}
