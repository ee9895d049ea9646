// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.h"

#include "exception.h"
#include "game_mode.h"
#include "staged_file.h"
#include "table_lock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Applause = "claps.wav";

QByteArray absoluteVariable(const char* name)
{
    const QByteArray value = qgetenv(name);
    return value.startsWith('/') ? value : QByteArray();
}

// Whether the regular file at path holds the first bytes of shipped and fewer than all of
// them: our own copy, cut short by a full disk or a crash. Only that much is read.
bool isCutCopy(const QByteArray& path, const QByteArray& shipped)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st = {};
    bool cut = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < shipped.size();
    if (cut) {
        QByteArray head(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < head.size()) {
            const ssize_t n = ::read(fd, head.data() + got, size_t(head.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        cut = got == head.size() && shipped.startsWith(head);
    }
    ::close(fd);
    return cut;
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
    struct stat st { };
    if (::stat(path_.constData(), &st) != 0 || !isWritable(path_, st)) {
        say("sparvik: the data folder %s is read-only: records cannot be saved\n", path_.constData());
    } else {
        for (const GameModeInfo& mode : gameModes())
            putInPlace(QFile::encodeName(mode.tableFile), false);
        putInPlace(Applause, true);
    }
    if (::chdir(path_.constData()) != 0) {
        say("sparvik: cannot enter the data folder %s\n", path_.constData());
        return false;
    }
    for (const GameModeInfo& mode : gameModes())
        clearLeftovers(mode.tableFile);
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
        struct stat st { };
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    }
}

void DataFolder::putInPlace(const QByteArray& name, bool replaceCut) const
{
    QFile shipped(QStringLiteral(":/firstrun/") + QFile::decodeName(name));
    const QByteArray target = path_ + '/' + name;
    struct stat st { };
    const bool present = ::lstat(target.constData(), &st) == 0;
    if (present && !(replaceCut && S_ISREG(st.st_mode) && st.st_size < shipped.size()))
        return;
    const QByteArray bytes = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    if (present && !isCutCopy(target, bytes))
        return;

    StagedFile file(target);
    bool done = !bytes.isEmpty() && file.open(0666 & ~processUmask()) == 0 && file.write(bytes) == 0;
    // A table that appeared meanwhile is kept: it is only ever linked into a free name.
    if (done && present) {
        done = file.commitByRename() == 0;
    } else if (done) {
        const int err = file.commitByLink();
        done = err == 0 || err == EEXIST;
    }
    if (!done)
        say("sparvik: cannot put %s into %s\n", name.constData(), path_.constData());
}

// Taking a table's lock removes what saves of it left when their game ended; a lock that
// another game holds, or anything else at its name, leaves that to the next save.
void DataFolder::clearLeftovers(const QString& table)
{
    try {
        const TableLock lock(table, 0);
    } catch (const Exception&) {
    }
}

void DataFolder::say(const char* format, const char* a, const char* b) const
{
    std::fprintf(report_, format, a, b);
    std::fflush(report_);
}
