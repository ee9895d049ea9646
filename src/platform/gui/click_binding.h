// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QAbstractButton;

// Binds a push button's click to its handler, which runs through the handler boundary as
// every other handler does: an error it raises goes to the error box, not through Qt.
void bindClick(QAbstractButton* button, std::function<void()> onClick);
