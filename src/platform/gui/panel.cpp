// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel.h"

#include "system_colors.h"

#include <QPainter>

namespace {

// One bevel, width rings deep, shrinking the rectangle. The top and left edges take the
// top colour; the bottom and right edges, corners included, the bottom colour.
void frame3D(QPainter& painter, QRect& rect, TPanel::TBevelCut cut, int width)
{
    // The rectangle stays as it was, so with no outer bevel the inner one moves out to take its
    // place.
    if (cut == TPanel::TBevelCut::bvNone)
        return;
    const QColor light = Colors::clBtnHighlight();
    const QColor dark = Colors::clBtnShadow();
    const QColor top = cut == TPanel::TBevelCut::bvRaised ? light : dark;
    const QColor bottom = cut == TPanel::TBevelCut::bvRaised ? dark : light;
    // A small panel runs out of room before the rings do: a 5 x 5 rectangle takes three, then
    // turns invalid and the loop stops.
    for (int i = 0; i < width && rect.isValid(); ++i) {
        painter.setPen(top);
        painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
        painter.setPen(bottom);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent), client_(new QWidget(this)), color_(Colors::clBtnFace())
{
    // Fits the client area from the start, before any resize event has come.
    placeClientArea();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    if (cut != bevelInner_) {
        bevelInner_ = cut;
        update();
    }
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    if (cut != bevelOuter_) {
        bevelOuter_ = cut;
        update();
    }
}

void TPanel::SetBevelWidth(int width)
{
    if (width != bevelWidth_) {
        bevelWidth_ = width;
        update();
    }
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    if (style != borderStyle_) {
        borderStyle_ = style;
        // The border alone changes the client area's size; the bevels lie inside it, so their
        // setters only redraw.
        placeClientArea();
        update();
    }
}

void TPanel::SetColor(const QColor& color)
{
    if (color != color_) {
        color_ = color;
        update();
    }
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rect = this->rect();
    if (borderStyle_ == TBorderStyle::bsSingle) {
        painter.setPen(Colors::clBlack);
        // A one-pixel pen draws the outline one pixel past the rectangle's width and height;
        // without the -1 the right and bottom edges would fall outside the panel.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        rect.adjust(1, 1, -1, -1);
    }
    // Outer before inner, as each call shrinks the rectangle for the next step. With a border and
    // two one-pixel bevels, a 100 x 40 panel goes to 98 x 38, 96 x 36 and 94 x 34, which the
    // colour fills.
    frame3D(painter, rect, bevelOuter_, bevelWidth_);
    frame3D(painter, rect, bevelInner_, bevelWidth_);
    painter.fillRect(rect, color_);
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeClientArea();
}

void TPanel::placeClientArea()
{
    const int b = borderWidth();
    // With a border, a 100 x 40 panel gets a 98 x 38 client area at 1,1.
    client_->setGeometry(rect().adjusted(b, b, -b, -b));
}
