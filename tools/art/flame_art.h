// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The main window's background: dark red and orange flames, 255 x 128 times `scale`. Its
// left and right edges meet without a seam, since the window lays it twice side by side.
QImage backgroundBitmap(int scale);
