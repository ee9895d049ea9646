// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAction;

// Binds a menu item to its handler. As in the desktop toolkit the game was made for, the
// item's shortcut acts only while the item and every menu above it are enabled: a greyed
// top-level menu silences the shortcuts of its items, although they stay enabled. A
// checkable item's mark is left to the handler.
void bindMenuItem(QAction* item, std::function<void()> onClick);

// Whether the item and every menu above it are enabled.
bool menuPathEnabled(const QAction* item);
