/*
 * Loads bitmaps from the program's built-in resources. The first lookup scans the bitmap folder
 * into a map from lower-case base name to path, and every lookup then goes through that map.
 */
#include "platform/bitmap_resources.h"

#include "platform/exception.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

// Stands outside the namespace below because Q_INIT_RESOURCE cannot be used inside one.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

// Resource path of every bitmap by its lower-case name.
const QHash<QString, QString>& bitmapPaths()
{
    static const QHash<QString, QString> paths = [] {
        initResources();
        QHash<QString, QString> map;
        QDirIterator it(QStringLiteral(":/bitmaps"), {QStringLiteral("*.bmp")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            map.insert(QFileInfo(path).completeBaseName().toLower(), path);
        }
        return map;
    }();
    return paths;
}

} // namespace

QImage LoadBitmapResource(const QString& name)
{
    const QString path = bitmapPaths().value(name.toLower());
    QImage image;
    // A bitmap that is listed but fails to load raises the same error as an unknown name.
    if (path.isEmpty() || !image.load(path))
        throw EResNotFound(QStringLiteral("Resource %1 not found").arg(name));
    return image;
}
