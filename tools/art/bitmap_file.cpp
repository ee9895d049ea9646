// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <stdexcept>

namespace {

// Saves an image as BMP through Qt, then reopens the file and compares its header with the
// expected size and depth. A drawing of the wrong size or an unexpected encoding so ends in an
// exception that names the path.
[[noreturn]] void fail(const QString& path, const QString& what)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, what).toStdString());
}

void verifyHeader(const QString& path, int width, int height, int bits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    // A 14-byte file header and a 40-byte info header: width is at 18, height at 22, depth at 28,
    // compression at 30.
    const QByteArray h = file.read(54);
    if (h.size() < 54 || !h.startsWith("BM"))
        fail(path, QStringLiteral("not a BMP file"));
    auto i32 = [&](int at) { return qFromLittleEndian<qint32>(h.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(h.constData() + at); };
    // A BMP stored top-down has a negative height and would be refused here too.
    if (i32(18) != width || i32(22) != height)
        fail(path, QStringLiteral("written as %1 x %2").arg(i32(18)).arg(i32(22)));
    if (u16(28) != bits || i32(30) != 0)
        fail(path, QStringLiteral("written with %1 bits, compression %2").arg(u16(28)).arg(i32(30)));
}

} // namespace

void saveBitmap(const QImage& image, const QString& path, QSize size)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    // Qt writes RGB32 as 24 bits per pixel; an indexed image is left alone to keep its colour
    // table.
    const QImage out = indexed ? image : image.convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!out.save(path, "BMP"))
        fail(path, QStringLiteral("cannot be written"));
    verifyHeader(path, size.width(), size.height(), indexed ? 8 : 24);
}
