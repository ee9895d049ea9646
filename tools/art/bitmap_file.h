#pragma once

#include <QImage>
#include <QString>

// Writes `image` as an uncompressed BMP of 24 bits per pixel (true colour) or 8 (with the
// image's own colour table), reads the header back and throws std::runtime_error unless it
// says exactly that size and depth.
void saveBitmap(const QImage& image, const QString& path);
