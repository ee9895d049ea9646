// SPDX-License-Identifier: GPL-3.0-or-later
#include "click_binding.h"

#include "handler_boundary.h"

#include <QAbstractButton>

void bindClick(QAbstractButton* button, std::function<void()> onClick)
{
    // The button is also the connection's context, so the stored handler lives no longer than the
    // button.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [onClick = std::move(onClick)] { runHandler(onClick); });
}
