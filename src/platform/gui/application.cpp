// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "deferred_icon_style.h"
#include "dialog_frame.h"
#include "focus_cue.h"
#include "handler_boundary.h"
#include "help_viewer.h"
#include "modality.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name only: a display name would be appended to every window's caption on X11.
    setApplicationName(QStringLiteral("Sparvik"));
    // The menu bar stays in the window: its fixed layout counts the menu bar in its outer
    // height, which a desktop's global menu bar would take away. It also spares the
    // question to the session bus whether there is one.
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The application takes the style over and deletes it; the analyzer does not see that
    // and reports a leak at the statement after.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    // The focus cue innermost, where the base style's own drawing of a focus reaches it.
    setStyle(new DeferredIconStyle(new FocusCue));
    setErrorReporter([this](const QString& message) { ShowException(message); });
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    // Names the desktop entry, where a Wayland compositor finds the icon and the name.
    setDesktopFileName(QStringLiteral("sparvik"));
    // The shipped icon on every window, in the sizes of title bars and task switchers. Read
    // by the PNG reader alone: a file name would have every image plugin loaded to guess it.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/hicolor/%1x%1/apps/sparvik.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    setWindowIcon(icon);
}

TApplication::~TApplication()
{
    setErrorReporter({});
    // One without a main window to own it (a request before any window) is the application's.
    if (helpViewer_ && !helpViewer_->parent())
        delete helpViewer_.data();
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::ShowException(const QString& message, QWidget* parent)
{
    MessageBox(parent ? parent : activeWindow(), message, applicationDisplayName(), QMessageBox::Critical);
}

void TApplication::HelpJump(const QString& topic)
{
    if (!helpViewer_)
        helpViewer_ = new THelpViewer(DialogFrame::owner());
    helpViewer_->showHelp(helpFile_, topic);
}

TApplication* TApplication::instance()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}
