// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_3d.h"

#include "system_colors.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

// Draws a caption in layers and can fit the label to it. The setters keep their value and ask for
// a repaint, a new fit or both, and do nothing when the value is unchanged. Painting runs from
// paintEvent, which fills the background and picks the horizontal flag, through DoDrawText3D,
// which turns the bevel into colours, to DrawLayers, which draws the passes. Fitting runs through
// adjustBounds, which measures with its own flags and so must agree with the painting about
// accelerator marks.
TLabel3D::TLabel3D(QWidget* owner) : QLabel(owner)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetHighLightColor(Colors::clBtnHighlight());
    SetShadowColor(Colors::clBtnShadow());
    SetBevel(TLabel3DBevel::bvRaised);
    SetShadowSize(1);
}

void TLabel3D::SetHighLightColor(const QColor& color)
{
    if (color == highLightColor_)
        return;
    highLightColor_ = color;
    update();
}

void TLabel3D::SetShadowColor(const QColor& color)
{
    if (color == shadowColor_)
        return;
    shadowColor_ = color;
    update();
}

void TLabel3D::SetBevel(TLabel3DBevel bevel)
{
    if (bevel == bevel_)
        return;
    bevel_ = bevel;
    update();
}

void TLabel3D::SetShadowSize(std::uint8_t size)
{
    if (size == shadowSize_)
        return;
    shadowSize_ = size;
    update();
}

void TLabel3D::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    update();
}

void TLabel3D::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    // Turning this on fits the label at once; turning it off leaves the size as it stands, since
    // adjustBounds then returns early.
    autoSize_ = autoSize;
    adjustBounds();
}

void TLabel3D::SetShowAccelChar(bool show)
{
    if (show == showAccelChar_)
        return;
    showAccelChar_ = show;
    // The fit may change nothing, or be off altogether, so the repaint is asked for separately.
    adjustBounds();
    update();
}

void TLabel3D::SetWordWrap(bool wrap)
{
    if (wrap == wordWrap())
        return;
    setWordWrap(wrap);
    adjustBounds();
}

void TLabel3D::setText(const QString& text)
{
    QLabel::setText(text);
    adjustBounds();
}

void TLabel3D::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustBounds();
}

QColor TLabel3D::fontColor() const
{
    // The Active group keeps the face colour the same when the window loses focus.
    return palette().color(QPalette::Active, foregroundRole());
}

void TLabel3D::adjustBounds()
{
    if (!autoSize_)
        return;
    // An empty caption, or a lone accelerator mark, still measures one line high.
    QString text = this->text();
    if (text.isEmpty() || (showAccelChar_ && text == QStringLiteral("&")))
        text += u' ';
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (showAccelChar_)
        flags |= Qt::TextShowMnemonic;
    // The zero height sets no limit; only the width matters, as the place where wrapped lines
    // break.
    const QSize size = fontMetrics().boundingRect(QRect(0, 0, width(), 0), flags, text).size();

    int left = x();
    // With x 100, width 80 and a text 50 wide, left becomes 130 and the right edge stays at 180. A
    // right-to-left layout mirrors the alignment first.
    if (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight)
        left += width() - size.width();
    setGeometry(left, y(), size.width(), size.height());
}

void TLabel3D::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (!transparent_)
        canvas.fillRect(rect(), palette().color(backgroundRole()));

    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    int flags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    if (horizontal & Qt::AlignRight)
        flags |= Qt::AlignRight;
    else if (horizontal & Qt::AlignHCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    DoDrawText3D(canvas, rect(), flags);
}

void TLabel3D::DoDrawText3D(QPainter& canvas, const QRect& rect, int flags) const
{
    const QString text = this->text();
    if (showAccelChar_)
        flags |= Qt::TextShowMnemonic;
    canvas.setFont(font());
    switch (bevel_) {
    case TLabel3DBevel::bvNone:
        canvas.setPen(fontColor());
        canvas.drawText(rect, flags, text);
        break;
    case TLabel3DBevel::bvLowered: DrawLayers(canvas, rect, flags, text, shadowColor_, highLightColor_); break;
    case TLabel3DBevel::bvRaised: DrawLayers(canvas, rect, flags, text, highLightColor_, shadowColor_); break;
    // The invalid colour is never used as a pen: DrawLayers skips the upper pass for this bevel.
    case TLabel3DBevel::bvShadow: DrawLayers(canvas, rect, flags, text, QColor(), shadowColor_); break;
    }
}

void TLabel3D::DrawLayers(QPainter& canvas, const QRect& rect, int flags, const QString& text, const QColor& upperColor,
                          const QColor& lowerColor) const
{
    // Each pass is clipped to its own rectangle, as the face is to the label's.
    const int offset = shadowSize_;
    // With a shadow size of 2 the upper copy lies 2 pixels up and left, the lower one 2 down and
    // right. A disabled label gets only the lower copy and a grey face. The face comes last so
    // that it covers both.
    if (bevel_ != TLabel3DBevel::bvShadow && isEnabled()) {
        canvas.setPen(upperColor);
        canvas.drawText(rect.translated(-offset, -offset), flags, text);
    }
    canvas.setPen(lowerColor);
    canvas.drawText(rect.translated(offset, offset), flags, text);
    canvas.setPen(isEnabled() ? fontColor() : Colors::clGrayText());
    canvas.drawText(rect, flags, text);
}
