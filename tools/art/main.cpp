// Draws Sparvik's bitmaps into the resource folder.
//
// Re-run after changing the artwork, from the repository root:
//   cmake -S . -B build-tools -DSPARVIK_BUILD_TOOLS=ON && cmake --build build-tools --target sparvik-art
//   QT_QPA_PLATFORM=offscreen build-tools/tools/sparvik-art resources
// The output is deterministic; commit the changed files.

#include "bitmap_file.h"
#include "lamp_art.h"

#include <QGuiApplication>
#include <QTextStream>

#include <stdexcept>

namespace {

struct Lamp {
    const char* letter;
    QColor colour;
};

const Lamp Lamps[] = {
    {"R", QColor(255, 0, 0)},
    {"B", QColor(10, 10, 255)},
    {"G", QColor(60, 255, 45)},
    {"Y", QColor(246, 246, 0)},
};

void writeBitmaps(const QString& root, const QString& folder, int scale)
{
    const QString dir = root + QLatin1Char('/') + folder + QLatin1Char('/');
    for (const Lamp& lamp : Lamps) {
        saveBitmap(lampBitmap(lamp.colour, true, scale), dir + QLatin1String(lamp.letter) + "L.bmp");
        saveBitmap(lampBitmap(lamp.colour, false, scale), dir + QLatin1String(lamp.letter) + "D.bmp");
    }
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
        writeBitmaps(root, QStringLiteral("bitmaps"), 1);
        writeBitmaps(root, QStringLiteral("bitmaps2x"), 2);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
    return 0;
}
