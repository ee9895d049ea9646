// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd_label.h"

#include "system_colors.h"

#include <QPainter>
#include <array>
#include <cstdint>

namespace {

constexpr int DotColumns = 5;
constexpr int DotRows = 7;
constexpr int BorderWidth = 1;

using Glyph = std::array<std::uint8_t, DotColumns>;

// The printable ASCII characters, from the space on; one byte per dot column, the lowest
// bit the top row.
constexpr std::array<Glyph, 95> Font{{
    {0x00, 0x00, 0x00, 0x00, 0x00}, // space
    {0x00, 0x00, 0x5F, 0x00, 0x00}, // !
    {0x00, 0x07, 0x00, 0x07, 0x00}, // "
    {0x14, 0x7F, 0x14, 0x7F, 0x14}, // #
    {0x24, 0x2A, 0x7F, 0x2A, 0x12}, // $
    {0x23, 0x13, 0x08, 0x64, 0x62}, // %
    {0x36, 0x49, 0x55, 0x22, 0x50}, // &
    {0x00, 0x05, 0x03, 0x00, 0x00}, // '
    {0x00, 0x1C, 0x22, 0x41, 0x00}, // (
    {0x00, 0x41, 0x22, 0x1C, 0x00}, // )
    {0x14, 0x08, 0x3E, 0x08, 0x14}, // *
    {0x08, 0x08, 0x3E, 0x08, 0x08}, // +
    {0x00, 0x50, 0x30, 0x00, 0x00}, // ,
    {0x08, 0x08, 0x08, 0x08, 0x08}, // -
    {0x00, 0x60, 0x60, 0x00, 0x00}, // .
    {0x20, 0x10, 0x08, 0x04, 0x02}, // /
    {0x3E, 0x51, 0x49, 0x45, 0x3E}, // 0
    {0x00, 0x42, 0x7F, 0x40, 0x00}, // 1
    {0x42, 0x61, 0x51, 0x49, 0x46}, // 2
    {0x21, 0x41, 0x45, 0x4B, 0x31}, // 3
    {0x18, 0x14, 0x12, 0x7F, 0x10}, // 4
    {0x27, 0x45, 0x45, 0x45, 0x39}, // 5
    {0x3C, 0x4A, 0x49, 0x49, 0x30}, // 6
    {0x01, 0x71, 0x09, 0x05, 0x03}, // 7
    {0x36, 0x49, 0x49, 0x49, 0x36}, // 8
    {0x06, 0x49, 0x49, 0x29, 0x1E}, // 9
    {0x00, 0x36, 0x36, 0x00, 0x00}, // :
    {0x00, 0x56, 0x36, 0x00, 0x00}, // ;
    {0x08, 0x14, 0x22, 0x41, 0x00}, // <
    {0x14, 0x14, 0x14, 0x14, 0x14}, // =
    {0x00, 0x41, 0x22, 0x14, 0x08}, // >
    {0x02, 0x01, 0x51, 0x09, 0x06}, // ?
    {0x32, 0x49, 0x79, 0x41, 0x3E}, // @
    {0x7E, 0x11, 0x11, 0x11, 0x7E}, // A
    {0x7F, 0x49, 0x49, 0x49, 0x36}, // B
    {0x3E, 0x41, 0x41, 0x41, 0x22}, // C
    {0x7F, 0x41, 0x41, 0x22, 0x1C}, // D
    {0x7F, 0x49, 0x49, 0x49, 0x41}, // E
    {0x7F, 0x09, 0x09, 0x09, 0x01}, // F
    {0x3E, 0x41, 0x49, 0x49, 0x7A}, // G
    {0x7F, 0x08, 0x08, 0x08, 0x7F}, // H
    {0x00, 0x41, 0x7F, 0x41, 0x00}, // I
    {0x20, 0x40, 0x41, 0x3F, 0x01}, // J
    {0x7F, 0x08, 0x14, 0x22, 0x41}, // K
    {0x7F, 0x40, 0x40, 0x40, 0x40}, // L
    {0x7F, 0x02, 0x0C, 0x02, 0x7F}, // M
    {0x7F, 0x04, 0x08, 0x10, 0x7F}, // N
    {0x3E, 0x41, 0x41, 0x41, 0x3E}, // O
    {0x7F, 0x09, 0x09, 0x09, 0x06}, // P
    {0x3E, 0x41, 0x51, 0x21, 0x5E}, // Q
    {0x7F, 0x09, 0x19, 0x29, 0x46}, // R
    {0x46, 0x49, 0x49, 0x49, 0x31}, // S
    {0x01, 0x01, 0x7F, 0x01, 0x01}, // T
    {0x3F, 0x40, 0x40, 0x40, 0x3F}, // U
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, // V
    {0x3F, 0x40, 0x38, 0x40, 0x3F}, // W
    {0x63, 0x14, 0x08, 0x14, 0x63}, // X
    {0x07, 0x08, 0x70, 0x08, 0x07}, // Y
    {0x61, 0x51, 0x49, 0x45, 0x43}, // Z
    {0x00, 0x7F, 0x41, 0x41, 0x00}, // [
    {0x02, 0x04, 0x08, 0x10, 0x20}, // backslash
    {0x00, 0x41, 0x41, 0x7F, 0x00}, // ]
    {0x04, 0x02, 0x01, 0x02, 0x04}, // ^
    {0x40, 0x40, 0x40, 0x40, 0x40}, // _
    {0x00, 0x01, 0x02, 0x04, 0x00}, // `
    {0x20, 0x54, 0x54, 0x54, 0x78}, // a
    {0x7F, 0x48, 0x44, 0x44, 0x38}, // b
    {0x38, 0x44, 0x44, 0x44, 0x20}, // c
    {0x38, 0x44, 0x44, 0x48, 0x7F}, // d
    {0x38, 0x54, 0x54, 0x54, 0x18}, // e
    {0x08, 0x7E, 0x09, 0x01, 0x02}, // f
    {0x0C, 0x52, 0x52, 0x52, 0x3E}, // g
    {0x7F, 0x08, 0x04, 0x04, 0x78}, // h
    {0x00, 0x44, 0x7D, 0x40, 0x00}, // i
    {0x20, 0x40, 0x44, 0x3D, 0x00}, // j
    {0x7F, 0x10, 0x28, 0x44, 0x00}, // k
    {0x00, 0x41, 0x7F, 0x40, 0x00}, // l
    {0x7C, 0x04, 0x18, 0x04, 0x78}, // m
    {0x7C, 0x08, 0x04, 0x04, 0x78}, // n
    {0x38, 0x44, 0x44, 0x44, 0x38}, // o
    {0x7C, 0x14, 0x14, 0x14, 0x08}, // p
    {0x08, 0x14, 0x14, 0x18, 0x7C}, // q
    {0x7C, 0x08, 0x04, 0x04, 0x08}, // r
    {0x48, 0x54, 0x54, 0x54, 0x20}, // s
    {0x04, 0x3F, 0x44, 0x40, 0x20}, // t
    {0x3C, 0x40, 0x40, 0x20, 0x7C}, // u
    {0x1C, 0x20, 0x40, 0x20, 0x1C}, // v
    {0x3C, 0x40, 0x30, 0x40, 0x3C}, // w
    {0x44, 0x28, 0x10, 0x28, 0x44}, // x
    {0x0C, 0x50, 0x50, 0x50, 0x3C}, // y
    {0x44, 0x64, 0x54, 0x4C, 0x44}, // z
    {0x00, 0x08, 0x36, 0x41, 0x00}, // {
    {0x00, 0x00, 0x7F, 0x00, 0x00}, // |
    {0x00, 0x41, 0x36, 0x08, 0x00}, // }
    {0x08, 0x04, 0x08, 0x10, 0x08}, // ~
}};

// Characters the display has no dots for show as an unlit cell.
const Glyph& glyphOf(QChar character)
{
    const char16_t code = character.unicode();
    if (code < u' ' || code >= u' ' + Font.size())
        return Font[0];
    return Font[code - u' '];
}

} // namespace

TLCDLabel::TLCDLabel(QWidget* parent)
    : QWidget(parent), backGround_(Colors::clBlack), borderColor_(Colors::clGray), pixelOn_(Colors::clLime),
      pixelOff_(QColor(0, 64, 0))
{
    relayout();
}

void TLCDLabel::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    updateAccessibleName();
    repaint();
}

void TLCDLabel::setAccessibleTitle(const QString& title)
{
    accessibleTitle_ = title;
    updateAccessibleName();
}

void TLCDLabel::updateAccessibleName()
{
    setAccessibleName(accessibleTitle_.isEmpty() ? caption_ : accessibleTitle_ + QStringLiteral(": ") + caption_);
}

void TLCDLabel::SetNoOfChars(int count)
{
    count = std::max(1, count);
    if (count == noOfChars_)
        return;
    noOfChars_ = count;
    relayout();
    repaint();
}

void TLCDLabel::SetTextLines(int lines)
{
    setMetric(textLines_, lines, 1);
}

void TLCDLabel::SetPixelSize(TPixelSize size)
{
    if (size == pixelSize_)
        return;
    pixelSize_ = size;
    relayout();
}

void TLCDLabel::SetPixelSpacing(int spacing)
{
    setMetric(pixelSpacing_, spacing, 0);
}

void TLCDLabel::SetPixelShape(TPixelShape shape)
{
    if (shape == pixelShape_)
        return;
    pixelShape_ = shape;
    update();
}

void TLCDLabel::SetCharSpacing(int spacing)
{
    setMetric(charSpacing_, spacing, 0);
}

void TLCDLabel::SetLineSpacing(int spacing)
{
    setMetric(lineSpacing_, spacing, 0);
}

void TLCDLabel::SetBorderSpace(int space)
{
    setMetric(borderSpace_, space, 0);
}

void TLCDLabel::SetBackGround(const QColor& color)
{
    setColor(backGround_, color);
}

void TLCDLabel::SetBorderColor(const QColor& color)
{
    setColor(borderColor_, color);
}

void TLCDLabel::SetPixelOn(const QColor& color)
{
    setColor(pixelOn_, color);
}

void TLCDLabel::SetPixelOff(const QColor& color)
{
    setColor(pixelOff_, color);
}

// A setting of the layout, never below least; the display resizes only on a change.
void TLCDLabel::setMetric(int& field, int value, int least)
{
    value = std::max(least, value);
    if (value == field)
        return;
    field = value;
    relayout();
}

void TLCDLabel::setColor(QColor& field, const QColor& color)
{
    if (color == field)
        return;
    field = color;
    update();
}

int TLCDLabel::cellWidth() const
{
    return DotColumns * dotSide() + (DotColumns - 1) * pixelSpacing_;
}

int TLCDLabel::cellHeight() const
{
    return DotRows * dotSide() + (DotRows - 1) * pixelSpacing_;
}

void TLCDLabel::relayout()
{
    const int frame = 2 * (borderSpace_ + BorderWidth);
    setFixedSize(noOfChars_ * cellWidth() + (noOfChars_ - 1) * charSpacing_ + frame,
                 textLines_ * cellHeight() + (textLines_ - 1) * lineSpacing_ + frame);
    update();
}

void TLCDLabel::paintEvent(QPaintEvent*)
{
    // Drawn first on a picture of whole device pixels, every edge rounded from its logical
    // place and every dot given one rounded size. At a fractional scale the display's place
    // on the window may fall between device pixels; drawn straight there, the dots would
    // come out in two sizes.
    const qreal ratio = devicePixelRatioF();
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    QImage picture(device(width()), device(height()), QImage::Format_RGB32);
    QPainter canvas(&picture);
    const QRect all = picture.rect();
    const int border = device(BorderWidth);
    canvas.fillRect(all, backGround_);

    // Lowered: the light falls from the top left, so the upper and left edges are dark.
    canvas.fillRect(QRect(all.left(), all.top(), all.width(), border), borderColor_);
    canvas.fillRect(QRect(all.left(), all.top(), border, all.height()), borderColor_);
    const QColor lit = borderColor_.lighter(175);
    canvas.fillRect(QRect(all.left(), all.bottom() - border + 1, all.width(), border), lit);
    canvas.fillRect(QRect(all.right() - border + 1, all.top(), border, all.height()), lit);

    const int first = BorderWidth + borderSpace_;
    // A caption shorter than the cells ends in the last one, as a number reads: "03" in
    // three cells stands in the right two.
    const qsizetype lead = std::max<qsizetype>(0, qsizetype(textLines_) * noOfChars_ - caption_.size());
    for (int line = 0; line < textLines_; ++line) {
        for (int column = 0; column < noOfChars_; ++column) {
            const qsizetype index = qsizetype(line) * noOfChars_ + column - lead;
            const QChar character = index >= 0 && index < caption_.size() ? caption_.at(index) : QChar(u' ');
            paintCell(
                canvas,
                QPoint(first + column * (cellWidth() + charSpacing_), first + line * (cellHeight() + lineSpacing_)),
                character, ratio);
        }
    }
    canvas.end();
    picture.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(0, 0, picture);
}

void TLCDLabel::paintCell(QPainter& canvas, QPoint origin, QChar character, qreal ratio) const
{
    const Glyph& glyph = glyphOf(character);
    // Whole device pixels for the pitch too, rounded down so that the dots stay in their cell.
    const int pitch = int((dotSide() + pixelSpacing_) * ratio);
    const int side = std::min(qRound(dotSide() * ratio), pitch);
    // A dot too small to lose its corners stays square; rounding the cut down keeps a
    // scaled dot as round as the unscaled one.
    const int cut = dotSide() >= 3 ? int(std::max(1, dotSide() / 4) * ratio) : 0;
    const QPoint corner(qRound(origin.x() * ratio), qRound(origin.y() * ratio));
    for (int column = 0; column < DotColumns; ++column)
        for (int row = 0; row < DotRows; ++row)
            paintDot(canvas, QRect(corner + QPoint(column * pitch, row * pitch), QSize(side, side)), cut,
                     (glyph[column] >> row) & 1 ? pixelOn_ : pixelOff_);
}

void TLCDLabel::paintDot(QPainter& canvas, const QRect& dot, int cut, const QColor& color) const
{
    switch (pixelShape_) {
    case TPixelShape::Square: canvas.fillRect(dot, color); break;
    case TPixelShape::Shaped:
        canvas.fillRect(dot.adjusted(cut, 0, -cut, 0), color);
        canvas.fillRect(dot.adjusted(0, cut, 0, -cut), color);
        break;
    }
}
