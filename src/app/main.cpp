#include "app/form_sparvik.h"
#include "app/forms.h"
#include "platform/gui/application.h"
#include "shell/form_splash.h"
#include "shell/help_file.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetHelpFile(defaultHelpFile());
    createForms();
    FormSparvik->show();
    FormSplash->raise();
    const int result = app.exec();
    destroyForms();
    return result;
}
