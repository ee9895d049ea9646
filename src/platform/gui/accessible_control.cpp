// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_control.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<const QObject*, AccessibleControl::Kind>& kinds()
{
    static QHash<const QObject*, AccessibleControl::Kind> table;
    return table;
}

// Runs a control's press from the event loop, after the request for it has returned.
class PressRelay : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void press()
    {
        if (const std::function<void()> run = kinds().value(parent()).press)
            run();
    }
};

class DescribedControl : public QAccessibleWidget {
public:
    DescribedControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const AccessibleControl::Kind& kind = kinds().value(object());
        if (kind.focusable)
            s.focusable = true;
        if (kind.on) {
            s.checkable = true;
            s.checked = kind.on();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (kinds().value(object()).press)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        auto* relay = object()->findChild<PressRelay*>(QString(), Qt::FindDirectChildrenOnly);
        if (actionName != pressAction() || !relay) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        QMetaObject::invokeMethod(relay, "press", Qt::QueuedConnection);
    }
};

QAccessibleInterface* makeDescribed(const QString&, QObject* object)
{
    const auto found = kinds().constFind(object);
    if (found == kinds().constEnd() || !object->isWidgetType())
        return nullptr;
    return new DescribedControl(static_cast<QWidget*>(object), found->role);
}

} // namespace

namespace AccessibleControl {

void describe(QWidget* widget, const Kind& kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(makeDescribed);
        return true;
    }();
    Q_UNUSED(installed);
    kinds().insert(widget, kind);
    if (kind.press)
        new PressRelay(widget);
    // An interface made before (a control's construction may ask for one) is made anew.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<DescribedControl*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QObject::connect(widget, &QObject::destroyed, [widget] { kinds().remove(widget); });
}

void notifyOnChanged(QWidget* widget)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void announceDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace AccessibleControl

#include "accessible_control.moc"
