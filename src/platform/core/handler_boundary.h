// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Qt's code is built without exception support, so every place where Qt calls the game
// runs the handler through here: its error stops at this boundary rather than unwind
// through Qt's frames, which would skip their clean-up.

// Runs a handler of the game; false when it raised an error, which then went to the error
// reporter. Without a reporter the error goes on to the caller.
bool runHandler(const std::function<void()>& handler);

// Shows the message of an error that a handler raised (the application's error box); an
// empty reporter removes it.
void setErrorReporter(std::function<void(const QString& message)> reporter);
