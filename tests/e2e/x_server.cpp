// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_server.h"

#include "child_process.h"
#include "wait_until.h"

#include <QStandardPaths>

using namespace std::chrono_literals;

XServer::~XServer()
{
    // Stopped before log_ is destroyed, which deletes the file that the server writes its messages
    // to.
    stopProcess(process_);
}

bool XServer::start(QString* error, QSize screen)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        *error = QStringLiteral("Xvfb is not installed (scripts/install-deps installs it)");
        return false;
    }
    // -displayfd: the server takes the first free display and writes its number to stdout
    // once it accepts connections. -noreset keeps it up between the game's runs.
    process_.setProgram(program);
    process_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // Must come before the next step: a QTemporaryFile has no file name until it has been opened.
    if (!log_.open()) {
        *error = QStringLiteral("no log file for Xvfb: %1").arg(log_.errorString());
        return false;
    }
    process_.setStandardErrorFile(log_.fileName());
    endWithThisProgram(process_);
    process_.start();
    QByteArray out;
    const bool ready = waitUntil(
        [&] {
            // This wait is the pause between tries, so waitUntil() gets a poll of 0 ms. It also
            // lets QProcess notice that the server has ended, as no event loop runs here. The
            // output is gathered up to the newline, so that the first digit of "12" is not taken
            // for display 1.
            process_.waitForReadyRead(50);
            out += process_.readAllStandardOutput();
            return out.contains('\n') || process_.state() == QProcess::NotRunning;
        },
        20s, 0ms);
    const QString number = QString::fromLatin1(out).trimmed();
    bool isNumber = false;
    // A server that ended without a word leaves an empty string, which is no number and so counts
    // as a failure.
    number.toInt(&isNumber);
    // The server writes through its own handle on the file, so log_ still reads from the
    // beginning.
    if (!ready || !isNumber) {
        *error = QStringLiteral("Xvfb did not come up: %1").arg(QString::fromLocal8Bit(log_.readAll()).trimmed());
        return false;
    }
    // An output of "3\n" gives ":3".
    display_ = QLatin1Char(':') + number;
    return true;
}
