// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_opener.h"

#include "shell_execute.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

FakeOpener::FakeOpener(int exitCode) : previousPath_(qgetenv("PATH"))
{
    const QString end = exitCode == Waits ? QStringLiteral("exec sleep 600")
        : exitCode == Killed              ? QStringLiteral("kill -KILL $$")
                                          : QStringLiteral("exit %1").arg(exitCode);
    const QDir dir(dir_.path());
    QFile script(dir.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    script.write(QStringLiteral("#!/bin/sh\n"
                                "echo $$ > '%1'\n"
                                "printf '%s' \"$1\" > '%2.part' && mv '%2.part' '%2'\n"
                                "%3\n")
                     .arg(dir.filePath(QStringLiteral("pid")), dir.filePath(QStringLiteral("address")), end)
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + previousPath_);
    ShellExecuteSeam::setRecorder(nullptr);
}

FakeOpener::~FakeOpener()
{
    stop();
    qputenv("PATH", previousPath_);
}

QString FakeOpener::address() const
{
    QFile file(dir_.filePath(QStringLiteral("address")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

qint64 FakeOpener::processId() const
{
    QFile file(dir_.filePath(QStringLiteral("pid")));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool FakeOpener::waitUntilSeenToEnd() const
{
    return QTest::qWaitFor(
        [this] {
            const qint64 pid = processId();
            return !address().isEmpty() && pid > 0 && !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
        },
        10000);
}

void FakeOpener::stop() const
{
    if (const qint64 pid = processId(); pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid)))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}
