// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_item.h"

#include "handler_boundary.h"

#include <QAction>
#include <QMenu>

// Climbs from an item through the menus that hold it, and runs a triggered item's handler only
// when nothing on the way is disabled.
bool menuPathEnabled(const QAction* item)
{
    if (!item->isEnabled())
        return false;
    // An item held by several menus needs all of them enabled; owners that are not menus are
    // passed over.
    for (QObject* owner : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (menu && (!menu->isEnabled() || !menuPathEnabled(menu->menuAction())))
            return false;
    }
    return true;
}

void bindMenuItem(QAction* item, std::function<void()> onClick)
{
    QObject::connect(item, &QAction::triggered, item, [item, onClick = std::move(onClick)](bool checked) {
        // The toolkit's items never check themselves; their handlers set the mark.
        if (item->isCheckable())
            item->setChecked(!checked);
        // Asked at each trigger, so a menu greyed after the binding counts too.
        if (menuPathEnabled(item))
            runHandler(onClick);
    });
}
