// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_control.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

QHash<const QObject*, AccessibleControl::Kind>& kinds()
{
    static QHash<const QObject*, AccessibleControl::Kind> table;
    return table;
}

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
        const std::function<void()> press = kinds().value(object()).press;
        if (actionName != pressAction() || !press) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        QPointer<QObject> alive(object());
        QMetaObject::invokeMethod(
            object(),
            [alive, press] {
                if (alive)
                    press();
            },
            Qt::QueuedConnection);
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

void describe(QWidget* widget, Kind kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(makeDescribed);
        return true;
    }();
    Q_UNUSED(installed);
    kinds().insert(widget, std::move(kind));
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
