// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "data_folder.h"
#include "end_signals.h"
#include "form_sparvik.h"
#include "form_splash.h"
#include "forms.h"
#include "help_file.h"
#include "instance_slot.h"
#include "language.h"
#include "start_up_warm_up.h"

#include <cstdio>
#include <sys/resource.h>

namespace {

// Below this limit on its address space the game's libraries fail their allocations at
// start-up, some of them by crashing (fontconfig's configuration reader); it asks for the
// room up front instead, with room to spare for the sound module and the help.
constexpr rlim_t LeastAddressSpace = rlim_t{256} << 20;

bool enoughAddressSpace()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= LeastAddressSpace)
        return true;
    std::fprintf(stderr,
                 "sparvik: not enough memory to start: the address space is limited to %llu MiB, %llu MiB needed\n",
                 static_cast<unsigned long long>(limit.rlim_cur >> 20),
                 static_cast<unsigned long long>(LeastAddressSpace >> 20));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (!enoughAddressSpace())
        return 1;
    // Before anything else: the game opens its files by relative names.
    if (!DataFolder().enter())
        return 1;
    const StartUpWarmUp warmUp;
    TApplication app(argc, argv);
    const EndSignals endSignals;
    // Before any window is placed: a second game on the display stands apart from the first.
    const InstanceSlot slot;
    // Chosen once: the game keeps no settings, so every run asks the desktop again.
    Language::install(Language::fromDesktop());
    app.SetHelpFile(defaultHelpFile());
    createForms();
    FormSparvik->show();
    FormSplash->raise();
    const int result = app.exec();
    destroyForms();
    return result;
}
