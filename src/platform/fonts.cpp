/*
 * Builds antialiased fonts sized in pixels; resolve() swaps the family MS Sans Serif, in any
 * letter case, for DejaVu Sans, which DefaultFont() therefore gets at 11 pixels.
 */
#include "platform/fonts.h"

namespace {

QString resolve(const QString& family)
{
    if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return family;
}

} // namespace

QFont DesignFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(resolve(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont DefaultFont()
{
    return DesignFont(QStringLiteral("MS Sans Serif"), 11);
}
