#include "app/data_folder.h"
#include "app/form_sparvik.h"
#include "app/forms.h"
#include "platform/gui/application.h"
#include "platform/gui/font_config_warm_up.h"
#include "shell/form_splash.h"
#include "shell/help_file.h"

#include <QEvent>
#include <QTimer>

namespace {

// The event loop shows the main window once the splash has painted its picture: before,
// showing it would only hold the picture up, and the parked window is not seen anyway. The
// splash keeps itself above it. Should no paint come, the window is shown a moment later all
// the same.
class MainWindowShower : public QObject {
public:
    MainWindowShower(QWidget* splash, QWidget* mainWindow) : splash_(splash), mainWindow_(mainWindow)
    {
        splash_->installEventFilter(this);
        QTimer::singleShot(FallbackMs, this, &MainWindowShower::show);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == splash_ && event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, &MainWindowShower::show, Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr int FallbackMs = 200;

    void show()
    {
        splash_->removeEventFilter(this);
        mainWindow_->show();
    }

    QWidget* splash_;
    QWidget* mainWindow_;
};

} // namespace

int main(int argc, char** argv)
{
    // Before anything else: the game opens its files by relative names.
    if (!DataFolder().enter())
        return 1;
    const FontConfigWarmUp fonts;
    TApplication app(argc, argv);
    app.SetHelpFile(DefaultHelpFile());
    CreateForms();
    const MainWindowShower shower(FormSplash, FormSparvik);
    const int result = app.exec();
    DestroyForms();
    return result;
}
