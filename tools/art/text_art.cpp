// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_art.h"

#include <QFont>
#include <QFontInfo>

#include <algorithm>
#include <stdexcept>

// Outlines the text at a fixed size, measures it, then maps it into the box.
QPainterPath fittedText(const QString& text, const QRectF& box)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    // Qt substitutes another family for a missing one without failing, so the resolved name is
    // compared.
    if (QFontInfo(font).family() != font.family())
        throw std::runtime_error("the font DejaVu Sans Bold is not installed (fonts-dejavu-core)");
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // Points pass through these calls last to first: centre to the origin, scale, then move to the
    // box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}
