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

int main(int argc, char** argv)
{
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
