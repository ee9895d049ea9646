// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh temporary folder that is the process's current directory while the object
// lives, for code that opens files by relative names.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();

    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    // The names in the folder, sorted.
    QStringList entries() const;
    QString path() const { return dir_.path(); }

    // Sets a file's or folder's mode bits ("." is the folder itself); the folder is made
    // writable again when the object dies.
    void chmod(const QString& name, int mode) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
