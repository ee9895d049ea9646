// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// The application icon, `size` x `size` on a transparent ground: the four lamps in a 2 x 2
// grid. Large sizes show the lamps as on the board; small ones draw them straight from
// above, on whole pixels, so that they stay crisp.
QImage appIcon(int size);

// The icon as a scalable SVG document, the lamps drawn as on the board's large icons.
QByteArray scalableAppIcon();
