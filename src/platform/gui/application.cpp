#include "platform/gui/application.h"

#include "platform/core/handler_boundary.h"
#include "platform/gui/deferred_icon_style.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/modality.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name only: a display name would be appended to every window's caption on X11.
    setApplicationName(QStringLiteral("Sparvik"));
    // The menu bar stays in the window: its fixed layout counts the menu bar in its outer
    // height, which a desktop's global menu bar would take away. It also spares the
    // question to the session bus whether there is one.
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    setStyle(new DeferredIconStyle);
    setErrorReporter([this](const QString& message) { ShowException(message); });
}

TApplication::~TApplication()
{
    setErrorReporter({});
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::ShowException(const QString& message)
{
    MessageBox(activeWindow(), message, applicationDisplayName(), QMessageBox::Critical);
}

void TApplication::HelpJump(const QString& topic)
{
    if (!helpViewer_)
        helpViewer_ = std::make_unique<THelpViewer>();
    helpViewer_->showHelp(helpFile_, topic);
}

TApplication* TApplication::instance()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}
