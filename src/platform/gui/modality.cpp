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

// A message box wide enough for its caption: its size is its text's, and a window manager
// would cut a longer caption short. Placed, where a placement is given, once its size is
// final: as it shows, before it is mapped, so that it stands there from the start.
class CaptionedBox : public QMessageBox {
    Q_OBJECT

public:
    CaptionedBox(Icon icon, const QString& caption, const QString& text, QWidget* parent, Placement placement)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, parent), placement_(std::move(placement))
    {
        installEventFilter(this);
    }

    // Sized once, as it shows: the box would size itself anew on a later layout request, and
    // resized when mapped, it would be sent back to where the window system last reported it,
    // which may be a place it has left since.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == this && event->type() == QEvent::LayoutRequest && sized_;
    }

protected:
    bool event(QEvent* event) override
    {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::Show) {
            if (const int needed = DialogFrame::widthForCaption(windowTitle()); width() < needed)
                setFixedWidth(needed);
            if (placement_)
                placeFrame(this, placement_(::frameSize(this)));
            sized_ = true;
        }
        return result;
    }

private:
    Placement placement_;
    bool sized_ = false;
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

int ShowModal(QWidget* window)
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
    const auto place = [&] { center ? centerOnScreen(window) : keepOnScreen(window); };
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
    CaptionedBox box(icon, caption, text, DialogFrame::owner(parent), placement);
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
    ShowModal(&box);
    return QMessageBox::Ok;
}

#include "modality.moc"
