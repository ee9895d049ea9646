// SPDX-License-Identifier: GPL-3.0-or-later
#include "small_file_system.h"

#include <QFile>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr const char* Filler = "/.filler";

} // namespace

SmallFileSystem::SmallFileSystem(const QString& folder, int kib) : folder_(QFile::encodeName(folder))
{
    const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0700";
    mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
}

void SmallFileSystem::fill()
{
    const int fd = ::open((folder_ + Filler).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
    // A part of a block may still be free.
    while (::write(fd, "x", 1) > 0) { }
    ::close(fd);
}

void SmallFileSystem::makeRoom()
{
    ::unlink((folder_ + Filler).constData());
}

void SmallFileSystem::setReadOnly(bool readOnly)
{
    ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0),
            nullptr);
}
