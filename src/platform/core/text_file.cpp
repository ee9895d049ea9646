// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include "ansi_codec.h"
#include "exception.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr char CtrlZ = 26;
constexpr qsizetype ReadChunk = 4096;

[[noreturn]] void raise(int err)
{
    switch (err) {
    case ENOENT: throw EInOutError(QStringLiteral("File not found"));
    case ENOTDIR: throw EInOutError(QStringLiteral("Path not found"));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case ENXIO: // a socket, or a device without its driver
    case ENODEV: throw EInOutError(QStringLiteral("File access denied"));
    case EMFILE:
    case ENFILE: throw EInOutError(QStringLiteral("Too many open files"));
    case ENOSPC:
    case EDQUOT:
    case EFBIG: throw EInOutError(QStringLiteral("Disk full"));
    default: throw EInOutError(QString::fromLocal8Bit(std::strerror(err ? err : EIO)));
    }
}

// Root may write anything, so the owner's write bit counts as well: a file or folder
// without it is read-only for everyone.
bool writable(const QByteArray& path, const struct stat& st)
{
    return (st.st_mode & S_IWUSR) && ::access(path.constData(), W_OK) == 0;
}

QByteArray realPath(const QByteArray& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr), &std::free);
    return real ? QByteArray(real.get()) : path;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

TextFile::TextFile(QString fileName) : fileName_(std::move(fileName))
{
}

TextFile::~TextFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (out_ >= 0)
        discard();
}

void TextFile::Reset()
{
    Close();
    // Without O_NONBLOCK a FIFO would block the open until a writer came; only a regular
    // file is read, so the flag never matters for the reads.
    const int fd = ::open(QFile::encodeName(fileName_).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        raise(errno);
    struct stat st;
    const int err = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EACCES;
    if (err) {
        ::close(fd);
        raise(err);
    }
    fd_ = fd;
    left_ = st.st_size > ReadCap ? capped() : ReadCap;
}

// Where a file longer than the cap stops being read: after the last line end within the
// cap, so that a line the cap would cut is ignored with everything after it.
qsizetype TextFile::capped()
{
    QByteArray head(ReadCap, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < ReadCap) {
        const ssize_t n = ::pread(fd_, head.data() + got, size_t(ReadCap - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            Close();
            raise(err);
        }
        if (n == 0)
            break;
        got += n;
    }
    for (qsizetype i = got - 1; i >= 0; --i) {
        if (head[i] == CtrlZ)
            return i + 1;
        if (head[i] == '\r')
            return i + 1 < got && head[i + 1] == '\n' ? i + 2 : i + 1;
    }
    return 0;
}

void TextFile::Rewrite()
{
    Close();
    const QByteArray path = QFile::encodeName(fileName_);
    struct stat st;
    const bool existing = ::stat(path.constData(), &st) == 0;
    if (existing) {
        // Only a regular file is replaced: a device, FIFO or socket under the table's name
        // (or behind its link) stays as it is.
        if (!S_ISREG(st.st_mode) || !writable(path, st))
            raise(EACCES);
    } else if (errno != ENOENT) {
        raise(errno);
    }
    const struct stat old = st;
    // A link is followed: its target is the file that gets replaced. Paths stay bytes, so a
    // folder whose name is not UTF-8 still takes its table.
    const QByteArray target = existing ? realPath(path) : path;
    if (::stat(folderOf(target).constData(), &st) != 0)
        raise(errno);
    if (!writable(folderOf(target), st))
        raise(EACCES);

    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        raise(errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The new file takes the old one's place, so it takes its mode and owner too; a file
    // that cannot be given to its owner (another user's, written by a member of its group)
    // is refused, not taken over.
    int err = ::fchmod(fd, existing ? old.st_mode & 07777 : 0666 & ~mask) != 0 ? errno : 0;
    if (!err && existing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        err = EACCES;
    out_ = fd;
    temporary_ = temporary;
    target_ = target;
    if (err) {
        discard();
        raise(err);
    }
}

void TextFile::discard()
{
    ::close(out_);
    ::unlink(temporary_.constData());
    out_ = -1;
}

void TextFile::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        buffer_.clear();
        pos_ = 0;
    }
    if (out_ >= 0) {
        int err = ::fsync(out_) != 0 ? errno : 0;
        if (::close(std::exchange(out_, -1)) != 0 && !err)
            err = errno;
        if (!err && ::rename(temporary_.constData(), target_.constData()) != 0)
            err = errno;
        if (err) {
            ::unlink(temporary_.constData());
            raise(err);
        }
    }
}

// The next byte, or -1 at the end of the file.
int TextFile::peek()
{
    if (fd_ < 0)
        throw EInOutError(QStringLiteral("File not open for input"));
    if (pos_ == buffer_.size()) {
        const qsizetype chunk = std::min(ReadChunk, left_);
        buffer_.resize(chunk);
        ssize_t n = 0;
        while (chunk > 0 && (n = ::read(fd_, buffer_.data(), chunk)) < 0 && errno == EINTR) { }
        if (n < 0) {
            const int err = errno;
            Close();
            raise(err);
        }
        buffer_.resize(n);
        pos_ = 0;
        left_ -= n;
        if (n == 0)
            return -1;
    }
    return uchar(buffer_.at(pos_));
}

bool TextFile::Eof()
{
    const int c = peek();
    return c < 0 || c == CtrlZ;
}

QString TextFile::ReadLn()
{
    QByteArray line;
    for (int c = peek(); c >= 0 && c != CtrlZ; c = peek()) {
        ++pos_;
        if (c == '\r') {
            if (peek() == '\n')
                ++pos_;
            break;
        }
        line.append(char(c));
    }
    return fromAnsi(line);
}

void TextFile::WriteLn(const QString& text)
{
    if (out_ < 0)
        throw EInOutError(QStringLiteral("File not open for output"));
    const QByteArray line = toAnsi(text) + "\r\n";
    for (qsizetype done = 0; done < line.size();) {
        const ssize_t n = ::write(out_, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            discard();
            raise(err);
        }
        done += n;
    }
}
