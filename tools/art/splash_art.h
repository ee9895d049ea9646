// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The splash picture, 268 x 176 times `scale`: the logo with the version and release date
// above the four lamps, on a dark ground. The window shows only its first 266 x 175.
QImage splashBitmap(int scale);
