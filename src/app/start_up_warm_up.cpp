// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_warm_up.h"

#include <QDBusConnection>
#include <fontconfig/fontconfig.h>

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

} // namespace

// Both are made once per process under their own locks, whichever thread asks first, so
// the application's own first call meets them finished, or, if it comes early, waits for
// them; neither needs the application object.
StartUpWarmUp::StartUpWarmUp() : fonts_([] { FcInit(); })
{
    if (sessionBusGiven())
        bus_ = std::thread([] { QDBusConnection::sessionBus(); });
}

StartUpWarmUp::~StartUpWarmUp()
{
    if (bus_.joinable())
        bus_.join();
    fonts_.join();
}
