// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/click_binding.h"

#include "platform/core/handler_boundary.h"

#include <QAbstractButton>

void BindClick(QAbstractButton* button, std::function<void()> onClick)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [onClick = std::move(onClick)] { runHandler(onClick); });
}
