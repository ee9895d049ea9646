#include "platform/application.h"

#include "platform/deferred_icon_style.h"
#include "platform/exception.h"
#include "platform/help_viewer.h"
#include "platform/modality.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name only: a display name would be appended to every window's caption on X11.
    setApplicationName(QStringLiteral("Sparvik"));
    // The menu bar stays in the window: its fixed layout counts the menu bar in its outer
    // height, which a desktop's global menu bar would take away. It also spares the
    // question to the session bus whether there is one.
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    setStyle(new DeferredIconStyle);
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool TApplication::RunHandler(const std::function<void()>& handler)
{
    TApplication* const app = Instance();
    try {
        handler();
        return true;
    } catch (const Exception& e) {
        if (!app)
            throw;
        app->ShowException(e.Message());
    } catch (const std::exception& e) {
        if (!app)
            throw;
        app->ShowException(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void TApplication::ShowException(const QString& message)
{
    MessageBox(activeWindow(), message, applicationDisplayName(), QMessageBox::Critical);
}

void TApplication::HelpJump(const QString& topic)
{
    if (!helpViewer_)
        helpViewer_ = std::make_unique<THelpViewer>();
    helpViewer_->ShowHelp(helpFile_, topic);
}

TApplication* TApplication::Instance()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}
