// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A small tmpfs of its own on a folder while the object lives, for what only a file system
// gives: a full disk (ENOSPC) and a read-only file system (EROFS). Mounting takes the
// privilege to mount; without it nothing is mounted and mounted() says so.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder, int kib = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    // Takes up every block left, or gives them back.
    void fill();
    void makeRoom();
    void setReadOnly(bool readOnly);

private:
    QByteArray folder_;
    bool mounted_ = false;
};
