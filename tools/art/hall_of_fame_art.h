// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The hall-of-fame title, 226 x 34 times `scale`, 256-colour indexed: "Hall of Fame" in
// heavy letters of exactly 41, 0, 255 with a dark drop shadow on pure white (the window
// draws the picture transparent, taking the white, as in its bottom-left pixel, for its
// own).
QImage hallOfFameBitmap(int scale);
