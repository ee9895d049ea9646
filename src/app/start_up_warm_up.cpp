// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_warm_up.h"

#include <QDBusConnection>
#include <fontconfig/fontconfig.h>

#include <system_error>

namespace {

// Whether a desktop has given the session bus's address. Without one, the connection
// would try to start a bus, forking the process, which must not happen on a helper thread
// while other threads hold locks that the child needs; the bridge's own attempt is then
// left to do it.
bool sessionBusGiven()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return !address.isEmpty() && !address.contains("autolaunch:");
}

// A thread that cannot start (no memory for its stack, a limit on threads) is left out: the
// application then does the work itself when it first needs it.
template <typename Work> std::thread helperThread(Work work)
{
    try {
        return std::thread(work);
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

// Both are made once per process under their own locks, whichever thread asks first, so
// the application's own first call meets them finished, or, if it comes early, waits for
// them; neither needs the application object.
StartUpWarmUp::StartUpWarmUp() : fonts_(helperThread([] { FcInit(); }))
{
    if (sessionBusGiven())
        bus_ = helperThread([] { QDBusConnection::sessionBus(); });
}

StartUpWarmUp::~StartUpWarmUp()
{
    for (std::thread* helper : {&bus_, &fonts_})
        if (helper->joinable())
            helper->join();
}
