// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scratch_dir.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

// Moves the process into a temporary folder and back out when the object dies. The file helpers
// build their paths from dir_, not from the current directory, so they still reach the folder if
// the code under test moves elsewhere.
ScratchDir::ScratchDir() : previous_(QDir::currentPath())
{
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
}

// Runs before dir_ is destroyed, so the folder is writable and no longer current when
// QTemporaryDir removes it.
ScratchDir::~ScratchDir()
{
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0700);
    QDir::setCurrent(previous_);
}

void ScratchDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(dir_.filePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ScratchDir::read(const QString& name) const
{
    QFile file(dir_.filePath(name));
    // An unopenable file reads like an empty one; exists() tells whether it is there.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool ScratchDir::exists(const QString& name) const
{
    return QFile::exists(dir_.filePath(name));
}

QStringList ScratchDir::entries() const
{
    return QDir(dir_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void ScratchDir::chmod(const QString& name, int mode) const
{
    QCOMPARE(::chmod(QFile::encodeName(dir_.filePath(name)).constData(), mode_t(mode)), 0);
}
