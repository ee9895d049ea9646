// SPDX-License-Identifier: GPL-3.0-or-later
#include "modality.h"

#include "dialog_frame.h"
#include "form_bounds.h"
#include "key_guard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

Modality::Hook hook;
const char* const CenterProperty = "sparvikScreenCenter";

// Ends the nested loop when its window hides; not when the window manager minimises it (a
// spontaneous hide): the window is still open.
class HideWatcher : public QObject {
    Q_OBJECT

public:
    HideWatcher(QWidget* window, QEventLoop& loop) : loop_(loop) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// Keeps a placed window's frame where its placement wants it while the window shows: the
// frame becomes known only once the window manager has drawn it, after the window was
// placed. A window manager that insists on a place of its own has the last word.
class PlacementKeeper : public QObject {
    Q_OBJECT

public:
    PlacementKeeper(QWidget* window, const Placement& placement) : window_(window), placement_(placement)
    {
        if (!placement_)
            return;
        window->installEventFilter(this);
        recheck_.setSingleShot(true);
        recheck_.setInterval(FrameWait);
        connect(&recheck_, &QTimer::timeout, this, &PlacementKeeper::keep);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
            keep();
        return false;
    }

private:
    void keep()
    {
        // Only a frame that the window manager has told can be moved exactly. It may tell it
        // after the window's last move, with no event of its own: look again shortly.
        if (window_->frameGeometry() == window_->geometry()) {
            if (window_->isVisible() && waits_++ < MaxWaits)
                recheck_.start();
            return;
        }
        const QPoint wanted = placement_(frameSize(window_));
        if (window_->frameGeometry().topLeft() != wanted && corrections_ < MaxCorrections) {
            ++corrections_;
            moveFrameTo(window_, wanted);
            // The window manager may answer the move with no event either: see where it went.
            if (waits_++ < MaxWaits)
                recheck_.start();
        }
    }

    static constexpr int MaxCorrections = 10;
    static constexpr int MaxWaits = 40;
    static constexpr std::chrono::milliseconds FrameWait{50};
    QWidget* window_;
    const Placement& placement_;
    int corrections_ = 0;
    int waits_ = 0;
    QTimer recheck_;
};

// A message box wide enough for its caption: its size is its text's, and a window manager
// would cut a longer caption short.
class CaptionedBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    // The box sizes itself anew on showing and on every layout request; widened after each.
    bool event(QEvent* event) override
    {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            if (const int needed = DialogFrame::widthForCaption(windowTitle()); width() < needed) {
                setFixedWidth(needed);
                // A resize takes the place given for the client's; before the window is
                // mapped, the place stays the frame's, for the window manager to keep.
                if (QWindow* handle = windowHandle(); handle && !testAttribute(Qt::WA_Mapped))
                    handle->setFramePosition(handle->framePosition());
            }
        return result;
    }
};

} // namespace

Modality::Hook Modality::setHook(Hook h)
{
    return std::exchange(hook, std::move(h));
}

void setPositionScreenCenter(QWidget* window)
{
    window->setProperty(CenterProperty, true);
}

int ShowModal(QWidget* window, const Placement& placement)
{
    const bool center = window->property(CenterProperty).toBool();
    if (center) {
        window->setProperty(CenterProperty, QVariant());
        centerOnScreen(window);
    }
    window->setWindowModality(Qt::ApplicationModal);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog)
        dialog->setResult(0);

    // Placed again once shown, now that the frame is known.
    const auto place = [&] {
        if (placement)
            moveFrameTo(window, placement(frameSize(window)));
        else
            center ? centerOnScreen(window) : keepOnScreen(window);
    };
    if (placement) {
        // Before the showing too, so that the window appears there at once.
        window->adjustSize();
        moveFrameTo(window, placement(frameSize(window)));
    }
    PlacementKeeper keeper(window, placement);
    if (hook) {
        DialogFrame::showModal(window);
        place();
        hook(window);
        window->hide();
    } else {
        QPointer<QWidget> previous = QApplication::activeWindow();
        QPointer<QWidget> owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QEventLoop loop;
        HideWatcher watcher(window, loop);
        DialogFrame::showModal(window);
        place();
        window->raise();
        window->activateWindow();
        if (window->isVisible())
            loop.exec(QEventLoop::DialogExec);
        // The window that had the keyboard gets it back, also where no window manager
        // would hand it over. When that one has closed meanwhile (a message box just before
        // this window), the owner takes it, so that the keyboard never goes nowhere.
        QWidget* back = previous && previous->isVisible() ? previous.data() : owner.data();
        if (back && back->isVisible())
            back->activateWindow();
    }
    return dialog ? dialog->result() : 0;
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon, BoxKeys keys,
               const Placement& placement, const BoxSpeech& speech)
{
    // Without a parent the box is still the main window's dialog, for the window manager.
    CaptionedBox box(icon, caption, text, QMessageBox::Ok, DialogFrame::owner(parent));
    if (keys == BoxKeys::MeantForIt)
        new KeyGuard(&box);
    // A plain OK, without the stock icon and the mnemonic that some desktop themes put on
    // dialog buttons (GNOME's "&OK"), and in the game's own word in every language, as its
    // other OK buttons are (Qt's Spanish catalogue would make it "Aceptar").
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());
    ok->setText(QStringLiteral("OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (!speech.name.isEmpty())
        box.setAccessibleName(speech.name);
    if (!speech.description.isEmpty())
        box.setAccessibleDescription(speech.description);
    // Sized now, caption and all, so that it is placed for the size it shows at.
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &layout);
    ShowModal(&box, placement);
    return QMessageBox::Ok;
}

#include "modality.moc"
