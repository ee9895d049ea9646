// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The named colours of the game's windows, by their fixed values.
namespace Colors {
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clYellow{255, 255, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clGray{128, 128, 128};
inline const QColor clSilver{192, 192, 192};

// The system colours, from the desktop's palette.
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor clGrayText();

// How well one colour reads on the other: WCAG's contrast ratio, from 1 (none) to 21.
// Body text wants 4.5 at least.
qreal contrastRatio(const QColor& a, const QColor& b);
} // namespace Colors
