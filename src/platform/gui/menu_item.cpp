#include "platform/gui/menu_item.h"

#include "platform/core/handler_boundary.h"

#include <QAction>
#include <QMenu>

bool MenuPathEnabled(const QAction* item)
{
    if (!item->isEnabled())
        return false;
    for (QObject* owner : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (menu && (!menu->isEnabled() || !MenuPathEnabled(menu->menuAction())))
            return false;
    }
    return true;
}

void BindMenuItem(QAction* item, std::function<void()> onClick)
{
    QObject::connect(item, &QAction::triggered, item, [item, onClick = std::move(onClick)](bool checked) {
        // The toolkit's items never check themselves; their handlers set the mark.
        if (item->isCheckable())
            item->setChecked(!checked);
        if (MenuPathEnabled(item))
            runHandler(onClick);
    });
}
