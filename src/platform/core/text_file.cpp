// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include "ansi_codec.h"
#include "exception.h"
#include "staged_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

TextFile::TextFile(QString fileName) : fileName_(std::move(fileName))
{
}

TextFile::~TextFile()
{
    if (fd_ >= 0)
        ::close(fd_);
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
        if (!S_ISREG(st.st_mode) || !isWritable(path, st))
            raise(EACCES);
    } else if (errno != ENOENT) {
        raise(errno);
    }
    const struct stat old = st;
    const QByteArray target = replacedFile(path);
    if (::stat(folderOf(target).constData(), &st) != 0)
        raise(errno);
    if (!isWritable(folderOf(target), st))
        raise(EACCES);

    auto out = std::make_unique<StagedFile>(target);
    // The new file takes the old one's place, so it takes its mode and owner too; a file
    // that cannot be given to its owner (another user's, written by a member of its group)
    // is refused, not taken over.
    int err = out->open(existing ? old.st_mode & 07777 : 0666 & ~processUmask());
    if (!err && existing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        && ::fchown(out->fd(), old.st_uid, old.st_gid) != 0)
        err = EACCES;
    if (err)
        raise(err);
    out_ = std::move(out);
}

void TextFile::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        buffer_.clear();
        pos_ = 0;
    }
    if (out_) {
        const int err = std::exchange(out_, nullptr)->commitByRename();
        if (err)
            raise(err);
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
    if (!out_)
        throw EInOutError(QStringLiteral("File not open for output"));
    if (const int err = out_->write(toAnsi(text) + "\r\n")) {
        out_.reset();
        raise(err);
    }
}
