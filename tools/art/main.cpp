// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Sparvik's bitmaps and application icons into the resource folder.
//
// Re-run after changing the artwork, from the repository root:
//   cmake -S . -B build-tools -DSPARVIK_BUILD_TOOLS=ON && cmake --build build-tools --target sparvik-art
//   QT_QPA_PLATFORM=offscreen build-tools/tools/sparvik-art resources
// The output is deterministic; commit the changed files.

#include "bitmap_file.h"
#include "flame_art.h"
#include "hall_of_fame_art.h"
#include "icon_art.h"
#include "lamp_art.h"
#include "logo_art.h"
#include "splash_art.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <stdexcept>

namespace {

// Every bitmap at one scale, into `folder`, each checked against its size at scale 1.
void writeBitmaps(const QString& folder, int scale)
{
    auto save = [&](const QImage& image, const QString& name, QSize size) {
        saveBitmap(image, folder + QLatin1Char('/') + name + QStringLiteral(".bmp"), size * scale);
    };
    for (const LampColour& lamp : LampColours) {
        const QString letter(QLatin1Char(lamp.letter));
        save(lampBitmap(lamp.colour, true, scale), letter + QLatin1Char('L'), QSize(100, 80));
        save(lampBitmap(lamp.colour, false, scale), letter + QLatin1Char('D'), QSize(100, 80));
    }
    save(backgroundBitmap(scale), QStringLiteral("BACKGROUND"), QSize(255, 128));
    save(logoBitmap(scale), QStringLiteral("LOGO"), QSize(85, 25));
    save(splashBitmap(scale), QStringLiteral("SPLASH"), QSize(268, 176));
    save(hallOfFameBitmap(scale), QStringLiteral("HALLOFFAME"), QSize(226, 34));
}

void writeIcons(const QString& folder)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        const QString path = dir + QStringLiteral("/sparvik.png");
        const QImage icon = appIcon(size);
        if (icon.size() != QSize(size, size) || !QDir().mkpath(dir) || !icon.save(path, "PNG"))
            throw std::runtime_error(qPrintable(path + QStringLiteral(": cannot be written")));
    }
    const QString dir = folder + QStringLiteral("/hicolor/scalable/apps");
    QSaveFile svg(dir + QStringLiteral("/sparvik.svg"));
    const QByteArray document = scalableAppIcon();
    if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly) || svg.write(document) != document.size()
        || !svg.commit())
        throw std::runtime_error(qPrintable(svg.fileName() + QStringLiteral(": cannot be written")));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: sparvik-art <resources folder>\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    try {
        writeBitmaps(root + QStringLiteral("/bitmaps"), 1);
        writeBitmaps(root + QStringLiteral("/bitmaps2x"), 2);
        writeIcons(root + QStringLiteral("/icons"));
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
    return 0;
}
