// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Writes `image` as an uncompressed BMP of 24 bits per pixel, or of 8 with the image's own
// colour table when it is indexed, creating the folder. Reads the header back and throws
// std::runtime_error unless it says exactly `size` and that depth.
void saveBitmap(const QImage& image, const QString& path, QSize size);
