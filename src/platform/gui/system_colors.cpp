// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_colors.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace Colors {

QColor clBtnFace()
{
    // The palette is asked at each call, so a caller that keeps the colour must ask again after a
    // theme change.
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor clBtnHighlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Light);
}

QColor clBtnShadow()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Dark);
}

QColor clGrayText()
{
    // Grey text is the window text of the Disabled group, unlike the three above, which use
    // Active.
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

qreal contrastRatio(const QColor& a, const QColor& b)
{
    // Relative luminance of an sRGB colour.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, equal colours give 1, and 0.05 keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Colors
