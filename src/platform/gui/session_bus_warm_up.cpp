// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/session_bus_warm_up.h"

#include <QDBusConnection>

// The default connection is made once, under its own lock, whichever thread asks first;
// it needs no application object.
SessionBusWarmUp::SessionBusWarmUp() : thread_([] { QDBusConnection::sessionBus(); })
{
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    thread_.join();
}
