// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

// fontconfig loads its configuration once per process and guards that itself, so Qt's own
// first call meets the finished configuration, or, if it comes early, loads it alongside.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); })
{
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    thread_.join();
}
