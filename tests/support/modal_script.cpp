#include "support/modal_script.h"

#include <QMessageBox>
#include <QWidget>

ModalScript::ModalScript()
{
    Modality::SetHook([this](QWidget* window) { handle(window); });
}

ModalScript::~ModalScript()
{
    Modality::SetHook(nullptr);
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

QString ModalScript::describe(QWidget* window)
{
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(window))
        text = box->text();
    return window->windowTitle() + QStringLiteral(": ") + text;
}

void ModalScript::handle(QWidget* window)
{
    seen_.append(describe(window));
    if (steps_.empty()) {
        unexpected_.append(describe(window));
        return;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(window);
}
