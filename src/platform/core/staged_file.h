// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <sys/types.h>

struct stat;

// A file written beside its target and committed in one step, so that a full disk, an error
// or a crash on the way never leaves a half-written file under the target's name. Where the
// file system can, the file has no name at all until it is committed, so a process killed
// on the way leaves nothing behind; elsewhere it is written under a temporary name of its
// own (`<target>.sparvik-XXXXXX`), which removeStagedLeftovers clears. Paths are bytes, so
// a folder whose name is not UTF-8 works as well. Every operation returns 0 or the errno of
// its failure; a file not committed is removed when the object dies.
class StagedFile {
public:
    explicit StagedFile(QByteArray target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Creates the file with these mode bits.
    int open(mode_t mode);
    int write(const QByteArray& bytes);
    // Syncs the file and puts it in the target's place.
    int commitByRename();
    // Syncs the file and links it under the target's name only while that name is free:
    // EEXIST when something stands there, which is then left as it is.
    int commitByLink();
    // Removes the file; nothing reaches the target.
    void discard();

    // The open file, -1 when there is none.
    int fd() const { return fd_; }

private:
    int sync();
    int linkAs(const QByteArray& name) const;
    int linkUnderTemporaryName();

    QByteArray target_;
    QByteArray temporary_; // the file's name while it has one
    int fd_ = -1;
};

// Removes the temporary files that staging target left when its process ended on the way.
// Only call it where no other process can be staging the same target (under its lock).
void removeStagedLeftovers(const QByteArray& target);

// Writes all of the bytes, going on after interruptions; 0 or the errno (ENOSPC when the
// system takes no byte more).
int writeAll(int fd, const QByteArray& bytes);

// The process's file-creation mask, read without changing it for more than a moment.
mode_t processUmask();

// Whether the file or folder at path, whose status is st, may be written. Root may write
// anything, so the owner's write bit counts as well: without it, the file or folder is
// read-only for everyone.
bool isWritable(const QByteArray& path, const struct stat& st);

// The file that a save under this name replaces: the file the name leads to after
// following every link, or the name itself when nothing stands at the end of it.
QByteArray replacedFile(const QByteArray& path);

// The folder that holds path ("." for a bare name).
QByteArray folderOf(const QByteArray& path);
