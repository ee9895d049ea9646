// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap_resources.h"

#include "exception.h"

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

QImage loadBitmapResource(const QString& name, qreal devicePixelRatio)
{
    return BitmapResource(name, devicePixelRatio).image();
}

QImage loadBitmapResource(const QString& name)
{
    return BitmapResource(name).image();
}

namespace {

// The BMP reader alone: guessing the format would load every image plugin first.
void openBitmap(QImageReader& reader, const QString& path)
{
    reader.setFileName(path);
    reader.setFormat(QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
}

[[noreturn]] void notFound(const QString& name)
{
    throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
}

} // namespace

BitmapResource::BitmapResource(const QString& name, qreal devicePixelRatio) : state_(std::make_shared<State>())
{
    const bool doubleSize = devicePixelRatio > 1;
    state_->name = name;
    state_->path = bitmapPaths(doubleSize).value(name.toLower());
    state_->ratio = doubleSize ? 2 : 1;
    QImageReader reader;
    openBitmap(reader, state_->path);
    const QSize pixels = state_->path.isEmpty() ? QSize() : reader.size();
    if (!pixels.isValid())
        notFound(name);
    state_->size = pixels / state_->ratio;
}

BitmapResource::BitmapResource(const QString& name) : BitmapResource(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1)
{
}

const QImage& BitmapResource::image() const
{
    State& state = *state_;
    if (state.image.isNull()) {
        QImageReader reader;
        openBitmap(reader, state.path);
        if (!reader.read(&state.image))
            notFound(state.name);
        state.image.setDevicePixelRatio(state.ratio);
    }
    return state.image;
}
