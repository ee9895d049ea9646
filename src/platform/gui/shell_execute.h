// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;

// The desktop shell's "open" on a web address: the address goes to the user's web
// browser. Only http and https addresses are opened; any other verb or target is refused
// without a word, so the call can never start a program or open a local file. Returns
// false when the address was refused or no browser could be started.
bool ShellExecute(QWidget* parent, const QString& verb, const QString& target);

// Test seam: while a recorder is installed, it gets the addresses that would go to the
// browser, and no browser starts; it answers whether a browser would have started.
namespace ShellExecuteSeam {
void setRecorder(std::function<bool(const QUrl&)> recorder);
} // namespace ShellExecuteSeam
