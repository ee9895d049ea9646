// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// Fonts named as the game's windows name them. "MS Sans Serif" stands for the desktop's
// plain sans serif (DejaVu Sans here); "Arial" resolves to its metric twin through
// fontconfig. The height is the character height in pixels.
QFont designFont(const QString& family, int pixelHeight, bool bold = false);

// The font of the game's windows: "MS Sans Serif", 11 pixels.
QFont defaultFont();
