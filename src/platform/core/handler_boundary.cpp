// SPDX-License-Identifier: GPL-3.0-or-later
#include "handler_boundary.h"

#include "exception.h"

namespace {
std::function<void(const QString&)>& errorReporter()
{
    static std::function<void(const QString&)> reporter;
    return reporter;
}
} // namespace

bool runHandler(const std::function<void()>& handler)
{
    const auto& report = errorReporter();
    try {
        handler();
        return true;
    } catch (const Exception& e) {
        if (!report)
            throw;
        // Exception has to be caught before its base class: its what() is UTF-8, which the branch
        // below would decode in the local encoding.
        report(e.Message());
    } catch (const std::exception& e) {
        if (!report)
            throw;
        // An error raised by the reporter itself is not caught here and reaches the caller.
        report(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void setErrorReporter(std::function<void(const QString& message)> reporter)
{
    errorReporter() = std::move(reporter);
}
