// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_execute.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
// Empty unless a test installs one; setting an empty function brings the browser back.
std::function<bool(const QUrl&)> recorder;
}

bool ShellExecute(QWidget* /*parent: the browser has its own window*/, const QString& verb, const QString& target)
{
    if (verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0)
        return false;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return false;
    return recorder ? recorder(url) : QDesktopServices::openUrl(url);
}

void ShellExecuteSeam::setRecorder(std::function<bool(const QUrl&)> r)
{
    recorder = std::move(r);
}
