// SPDX-License-Identifier: GPL-3.0-or-later
#include "staged_file.h"

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* LeftoverMark = ".sparvik-";
constexpr int RandomLength = 6;
constexpr int NameAttempts = 100;
constexpr char NameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray temporaryNameOf(const QByteArray& target)
{
    QByteArray name = target + LeftoverMark;
    for (int i = 0; i < RandomLength; ++i)
        name += NameLetters[QRandomGenerator::global()->bounded(int(sizeof NameLetters) - 1)];
    return name;
}

bool isTemporaryNameOf(const QByteArray& name, const QByteArray& base)
{
    const QByteArray prefix = base + LeftoverMark;
    if (name.size() != prefix.size() + RandomLength || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (!std::char_traits<char>::find(NameLetters, sizeof NameLetters - 1, name[i]))
            return false;
    return true;
}

// The errors of a file system, or a kernel, that cannot make a file without a name.
bool lacksUnnamedFiles(int err)
{
    return err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
}

} // namespace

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
    int fd = ::open(folderOf(target_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && !lacksUnnamedFiles(errno))
        return errno;
    for (int attempt = 0; fd < 0 && attempt < NameAttempts; ++attempt) {
        const QByteArray name = temporaryNameOf(target_);
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            temporary_ = name;
        else if (errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    fd_ = fd;
    if (::fchmod(fd_, mode) != 0) {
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

int StagedFile::sync()
{
    if (fd_ < 0)
        return EBADF;
    return ::fsync(fd_) != 0 ? errno : 0;
}

// Gives the file without a name the name `name`.
int StagedFile::linkAs(const QByteArray& name) const
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // Without /proc; this way needs a privilege that a player seldom has.
    return ::linkat(fd_, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// A file without a name cannot be linked over the target, only renamed over it once it has a
// name: the moment between the two is all a process killed on the way can leave behind.
int StagedFile::linkUnderTemporaryName()
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QByteArray name = temporaryNameOf(target_);
        const int err = linkAs(name);
        if (err == 0)
            temporary_ = name;
        if (err != EEXIST)
            return err;
    }
    return EEXIST;
}

int StagedFile::commitByRename()
{
    int err = sync();
    if (!err && temporary_.isEmpty())
        err = linkUnderTemporaryName();
    if (!err && ::close(std::exchange(fd_, -1)) != 0)
        err = errno;
    if (!err && ::rename(temporary_.constData(), target_.constData()) != 0)
        err = errno;
    if (!err)
        temporary_.clear();
    discard();
    return err;
}

int StagedFile::commitByLink()
{
    int err = sync();
    if (!err && temporary_.isEmpty())
        err = linkAs(target_);
    else if (!err && ::link(temporary_.constData(), target_.constData()) != 0)
        err = errno;
    if (fd_ >= 0 && ::close(std::exchange(fd_, -1)) != 0 && !err)
        err = errno;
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

void removeStagedLeftovers(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray base = target.mid(slash + 1);
    const auto close = [](DIR* d) { ::closedir(d); };
    const std::unique_ptr<DIR, decltype(close)> folder(::opendir(folderOf(target).constData()), close);
    if (!folder)
        return;
    const int fd = ::dirfd(folder.get());
    while (const dirent* entry = ::readdir(folder.get())) {
        struct stat st = {};
        if (isTemporaryNameOf(entry->d_name, base) && ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(fd, entry->d_name, 0);
    }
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
