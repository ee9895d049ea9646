// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

namespace {

bool isSystemFace(const QString& family)
{
    return family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

QFont designFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(isSystemFace(family) ? QStringLiteral("DejaVu Sans") : family);
    font.setPixelSize(pixelHeight);
    // The fixed layouts were measured for a narrower face: at full width, captions such as
    // "Memory" in the mode group run past their controls. Set either way, so that a child's
    // font never inherits its parent's narrowing.
    font.setStretch(isSystemFace(family) ? 85 : QFont::Unstretched);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont defaultFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 11);
}
