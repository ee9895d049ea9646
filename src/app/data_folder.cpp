// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Tables[] = {"hiscrs.kvx", "himemo.kvx", "hitwis.kvx"};
constexpr const char* Applause = "claps.wav";

QByteArray absoluteVariable(const char* name)
{
    const QByteArray value = qgetenv(name);
    return value.startsWith('/') ? value : QByteArray();
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

DataFolder::DataFolder(std::FILE* report) : report_(report)
{
    Q_INIT_RESOURCE(firstrun);
}

bool DataFolder::enter()
{
    if (!locate()) {
        say("sparvik: no data folder: neither XDG_DATA_HOME nor HOME is an absolute path\n");
        return false;
    }
    if (!make()) {
        say("sparvik: cannot create the data folder %s\n", path_.constData());
        return false;
    }
    // A folder the player made read-only stays untouched, even for root; the game still
    // runs, and a record then fails to save with "File access denied".
    struct stat st;
    if (::access(path_.constData(), W_OK) != 0 || ::stat(path_.constData(), &st) != 0 || !(st.st_mode & S_IWUSR)) {
        say("sparvik: the data folder %s is read-only: records cannot be saved\n", path_.constData());
    } else {
        for (const char* table : Tables)
            putInPlace(table, false);
        putInPlace(Applause, true);
    }
    if (::chdir(path_.constData()) != 0) {
        say("sparvik: cannot enter the data folder %s\n", path_.constData());
        return false;
    }
    return true;
}

bool DataFolder::locate()
{
    QByteArray base = absoluteVariable("XDG_DATA_HOME");
    if (base.isEmpty()) {
        const QByteArray home = absoluteVariable("HOME");
        if (home.isEmpty())
            return false;
        base = home + (home.endsWith('/') ? "" : "/") + ".local/share";
    }
    path_ = base + (base.endsWith('/') ? "" : "/") + "sparvik";
    return true;
}

// As mkdir -p, with the folders it makes private to the player, as the XDG rules ask.
bool DataFolder::make() const
{
    for (qsizetype slash = path_.indexOf('/', 1);; slash = path_.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? path_ : path_.left(slash);
        struct stat st;
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    }
}

void DataFolder::putInPlace(const char* name, bool replaceShorter) const
{
    QFile shipped(QStringLiteral(":/firstrun/") + QLatin1String(name));
    const QByteArray target = path_ + '/' + name;
    struct stat st;
    if (::lstat(target.constData(), &st) == 0
        && !(replaceShorter && S_ISREG(st.st_mode) && st.st_size < shipped.size()))
        return;
    const QByteArray bytes = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();

    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    bool done = fd >= 0;
    if (done) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        done = !bytes.isEmpty() && writeAll(fd, bytes) && ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
        done = ::close(fd) == 0 && done;
        // A table that appeared meanwhile is kept: it is only ever linked into a free name.
        done = done
            && (replaceShorter ? ::rename(temporary.constData(), target.constData()) == 0
                               : ::link(temporary.constData(), target.constData()) == 0 || errno == EEXIST);
        ::unlink(temporary.constData());
    }
    if (!done)
        say("sparvik: cannot put %s into %s\n", name, path_.constData());
}

void DataFolder::say(const char* format, const char* a, const char* b) const
{
    std::fprintf(report_, format, a, b);
    std::fflush(report_);
}
