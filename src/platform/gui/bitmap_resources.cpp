// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/bitmap_resources.h"

#include "platform/core/exception.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <array>

static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// Resource path of every bitmap of one folder by its lower-case name.
QHash<QString, QString> bitmapsIn(const QString& folder)
{
    QHash<QString, QString> map;
    // The suffix is compared by hand: a name filter would bring in the regular expression
    // engine and its compiler's memory for one wildcard.
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo file = it.nextFileInfo();
        if (file.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
            map.insert(file.completeBaseName().toLower(), file.filePath());
    }
    return map;
}

const QHash<QString, QString>& bitmapPaths(bool doubleSize)
{
    static const std::array<QHash<QString, QString>, 2> paths = [] {
        initResources();
        return std::array{bitmapsIn(QStringLiteral(":/bitmaps")), bitmapsIn(QStringLiteral(":/bitmaps2x"))};
    }();
    return paths[doubleSize ? 1 : 0];
}

} // namespace

QImage LoadBitmapResource(const QString& name, qreal devicePixelRatio)
{
    const bool doubleSize = devicePixelRatio > 1;
    const QString path = bitmapPaths(doubleSize).value(name.toLower());
    // The BMP reader alone: guessing the format would load every image plugin first.
    QImageReader reader(path, QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (path.isEmpty() || !reader.read(&image))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
    if (doubleSize)
        image.setDevicePixelRatio(2);
    return image;
}

QImage LoadBitmapResource(const QString& name)
{
    return LoadBitmapResource(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1);
}
