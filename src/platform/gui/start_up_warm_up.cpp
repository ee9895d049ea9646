// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/start_up_warm_up.h"

#include <QDBusConnection>
#include <fontconfig/fontconfig.h>

// Both are made once per process under their own locks, whichever thread asks first, so
// the application's own first call meets them finished, or, if it comes early, waits for
// them; neither needs the application object.
StartUpWarmUp::StartUpWarmUp() : fonts_([] { FcInit(); }), bus_([] { QDBusConnection::sessionBus(); })
{
}

StartUpWarmUp::~StartUpWarmUp()
{
    bus_.join();
    fonts_.join();
}
