#include "app/form_sparvik.h"
#include "app/forms.h"
#include "platform/application.h"
#include "platform/font_config_warm_up.h"
#include "shell/form_splash.h"
#include "shell/help_file.h"

int main(int argc, char** argv)
{
    const FontConfigWarmUp fonts;
    TApplication app(argc, argv);
    app.SetHelpFile(DefaultHelpFile());
    CreateForms();
    FormSparvik->show();
    FormSplash->raise();
    const int result = app.exec();
    DestroyForms();
    return result;
}
