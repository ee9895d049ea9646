// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;

// "open" on a web address: the address goes to the user's web browser through the
// desktop's opener (xdg-open). Only http and https addresses are opened; any other verb or
// target is refused without a word, so the call can never start a program or open a local
// file. Returns false when the address was refused or no opener could be started. The
// opener's answer comes later, without holding up the game: `told` is called from the event
// loop with whether the page opened, unless `parent` is gone by then. Where there is no
// xdg-open, Qt's own way to a browser is taken, which tells only whether it started.
bool ShellExecute(QWidget* parent, const QString& verb, const QString& target,
                  const std::function<void(bool opened)>& told = {});

// Test seam: while a recorder is installed, it gets the addresses that would go to the
// browser, and no browser starts; it answers whether a browser would have started.
namespace ShellExecuteSeam {
void setRecorder(std::function<bool(const QUrl&)> recorder);
} // namespace ShellExecuteSeam
