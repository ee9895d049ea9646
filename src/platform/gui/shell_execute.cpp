// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_execute.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::function<bool(const QUrl&)> recorder;

// Watches a started opener through a descriptor of its process, which the event loop sees
// become readable when it ends; the opener is never waited for. When the watch ends first
// (its owner closed), the opener runs on, and the game does not end it.
class OpenerWatch : public QSocketNotifier {
    Q_OBJECT

public:
    OpenerWatch(pid_t pid, int pidfd, std::function<void(bool)> told, QObject* owner)
        : QSocketNotifier(pidfd, QSocketNotifier::Read, owner), pid_(pid), told_(std::move(told))
    {
        connect(this, &QSocketNotifier::activated, this, &OpenerWatch::ended);
    }
    ~OpenerWatch() override
    {
        setEnabled(false);
        ::close(static_cast<int>(socket()));
    }
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;

private:
    void ended()
    {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_)
            return;
        setEnabled(false);
        deleteLater();
        // xdg-open answers 0 when the page went to a browser; anything else, or a signal,
        // is a page that did not open.
        if (told_)
            told_(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    pid_t pid_;
    std::function<void(bool)> told_;
};

// Starts xdg-open on the address; false when there is none to start.
bool startOpener(const QUrl& url, QObject* owner, const std::function<void(bool)>& told)
{
    const QByteArray address = url.toEncoded();
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, const_cast<char*>(address.constData()), nullptr};
    // The opener and the browser it starts get the signals as a fresh program has them,
    // whatever this one blocks or ignores.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, opener, nullptr, &attributes, arguments, environ);
    ::posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return false;
    // Through the system call: glibc 2.36's header declares pidfd_open without C linkage.
    if (const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); pidfd >= 0)
        new OpenerWatch(pid, pidfd, told, owner);
    return true;
}

} // namespace

bool ShellExecute(QWidget* parent, const QString& verb, const QString& target,
                  const std::function<void(bool opened)>& told)
{
    if (verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0)
        return false;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return false;
    if (recorder)
        return recorder(url);
    QObject* owner = parent ? static_cast<QObject*>(parent) : QCoreApplication::instance();
    return startOpener(url, owner, told) || QDesktopServices::openUrl(url);
}

void ShellExecuteSeam::setRecorder(std::function<bool(const QUrl&)> r)
{
    recorder = std::move(r);
}

#include "shell_execute.moc"
