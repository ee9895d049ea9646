// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/modal_script.h"

#include "key_guard.h"
#include "support/virtual_clock.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

// Holds the modality hook for its lifetime and answers each window in handle(): record it,
// activate it, let the reaction time pass, run the step, hide it and reactivate the window before
// it. The hook captures this object and the destructor puts back the one it replaced, so nested
// scripts must end in the reverse order of their making.
ModalScript::ModalScript() : previous_(Modality::setHook([this](QWidget* window) { handle(window); }))
{
}

ModalScript::~ModalScript()
{
    Modality::setHook(std::move(previous_));
}

ModalScript& ModalScript::then(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::thenClose()
{
    return then([](QWidget*) {});
}

ModalScript& ModalScript::otherwise(Step answer)
{
    otherwise_ = std::move(answer);
    return *this;
}

void ModalScript::reactAfter(VirtualClock* clock, int ms)
{
    clock_ = clock;
    reactionMs_ = ms;
}

QString ModalScript::describe(QWidget* window)
{
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(window))
        text = box->text();
    return window->windowTitle() + QStringLiteral(": ") + text;
}

namespace {

// The window comes to the front and takes the keyboard, as a shown window does.
void activate(QWidget* window)
{
    if (!window)
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

} // namespace

void ModalScript::handle(QWidget* window)
{
    seen_.append(describe(window));
    QWidget* previous = QApplication::activeWindow();
    activate(window);
    if (clock_ && reactionMs_ > 0 && window->findChild<KeyGuard*>())
        clock_->advance(reactionMs_);
    if (!steps_.empty()) {
        // The step leaves the queue before it runs: if it opens another modal window, handle() is
        // entered again and must find the following step in front.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(window);
    } else if (otherwise_) {
        otherwise_(window);
    } else {
        unexpected_.append(describe(window));
    }
    window->hide();
    // Without this, later keys could miss the window that was active before; activate() does
    // nothing if there was none.
    activate(previous);
}
