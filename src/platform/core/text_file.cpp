#include "platform/core/text_file.h"

#include "platform/core/ansi_codec.h"
#include "platform/core/exception.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CtrlZ = 26;
constexpr qsizetype ReadChunk = 4096;

[[noreturn]] void raise(int err)
{
    switch (err) {
    case ENOENT:
        throw EInOutError(QStringLiteral("File not found"));
    case ENOTDIR:
        throw EInOutError(QStringLiteral("Path not found"));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        throw EInOutError(QStringLiteral("File access denied"));
    case EMFILE:
    case ENFILE:
        throw EInOutError(QStringLiteral("Too many open files"));
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        throw EInOutError(QStringLiteral("Disk full"));
    default:
        throw EInOutError(QString::fromLocal8Bit(std::strerror(err ? err : EIO)));
    }
}

// Root may write anything, so the owner's write bit counts as well: a file or folder
// without it is read-only for everyone.
bool writable(const QByteArray& path, const struct stat& st)
{
    return (st.st_mode & S_IWUSR) && ::access(path.constData(), W_OK) == 0;
}

} // namespace

TextFile::TextFile(QString fileName) : fileName_(std::move(fileName)) {}

TextFile::~TextFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void TextFile::Reset()
{
    Close();
    const int fd = ::open(QFile::encodeName(fileName_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        raise(errno);
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        raise(EISDIR);
    }
    fd_ = fd;
}

void TextFile::Rewrite()
{
    Close();
    const QByteArray path = QFile::encodeName(fileName_);
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || !writable(path, st))
            raise(EACCES);
    } else if (errno != ENOENT) {
        raise(errno);
    }
    // A link is followed: its target is the file that gets replaced.
    const QString target = QFileInfo(fileName_).canonicalFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(target.isEmpty() ? fileName_ : target).absolutePath());
    if (::stat(folder.constData(), &st) != 0)
        raise(errno);
    if (!writable(folder, st))
        raise(EACCES);

    auto out = std::make_unique<QSaveFile>(fileName_);
    errno = 0;
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        raise(errno);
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
        const auto out = std::move(out_);
        errno = 0;
        if (!out->commit())
            raise(errno);
    }
}

// The next byte, or -1 at the end of the file.
int TextFile::peek()
{
    if (fd_ < 0)
        throw EInOutError(QStringLiteral("File not open for input"));
    if (pos_ == buffer_.size()) {
        buffer_.resize(ReadChunk);
        ssize_t n;
        do
            n = ::read(fd_, buffer_.data(), ReadChunk);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            const int err = errno;
            Close();
            raise(err);
        }
        buffer_.resize(n);
        pos_ = 0;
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
    const QByteArray line = toAnsi(text) + "\r\n";
    for (qsizetype done = 0; done < line.size();) {
        errno = 0;
        const qint64 n = out_->write(line.constData() + done, line.size() - done);
        if (n <= 0) {
            const int err = errno ? errno : ENOSPC;
            out_.reset();
            raise(err);
        }
        done += n;
    }
}
