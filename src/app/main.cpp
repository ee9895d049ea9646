// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/data_folder.h"
#include "app/form_sparvik.h"
#include "app/forms.h"
#include "platform/core/language.h"
#include "platform/gui/application.h"
#include "platform/gui/start_up_warm_up.h"
#include "shell/form_splash.h"
#include "shell/help_file.h"

int main(int argc, char** argv)
{
    // Before anything else: the game opens its files by relative names.
    if (!DataFolder().enter())
        return 1;
    const StartUpWarmUp warmUp;
    TApplication app(argc, argv);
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
