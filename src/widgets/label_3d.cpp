#include "widgets/label_3d.h"

#include "platform/gui/system_colors.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TLabel3D::TLabel3D(QWidget* owner) : QLabel(owner)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetHighLightColor(Colors::clBtnHighlight());
    SetShadowColor(Colors::clBtnShadow());
    SetBevel(bvRaised);
    SetShadowSize(1);
}

void TLabel3D::SetHighLightColor(const QColor& color)
{
    if (color == FHighLightColor)
        return;
    FHighLightColor = color;
    update();
}

void TLabel3D::SetShadowColor(const QColor& color)
{
    if (color == FShadowColor)
        return;
    FShadowColor = color;
    update();
}

void TLabel3D::SetBevel(TLabel3DBevel bevel)
{
    if (bevel == FBevel)
        return;
    FBevel = bevel;
    update();
}

void TLabel3D::SetShadowSize(std::uint8_t size)
{
    if (size == FShadowSize)
        return;
    FShadowSize = size;
    update();
}

void TLabel3D::SetTransparent(bool transparent)
{
    if (transparent == FTransparent)
        return;
    FTransparent = transparent;
    update();
}

void TLabel3D::SetAutoSize(bool autoSize)
{
    if (autoSize == FAutoSize)
        return;
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel3D::SetShowAccelChar(bool show)
{
    if (show == FShowAccelChar)
        return;
    FShowAccelChar = show;
    AdjustBounds();
    update();
}

void TLabel3D::SetWordWrap(bool wrap)
{
    if (wrap == wordWrap())
        return;
    setWordWrap(wrap);
    AdjustBounds();
}

void TLabel3D::setText(const QString& text)
{
    QLabel::setText(text);
    AdjustBounds();
}

void TLabel3D::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

QColor TLabel3D::FontColor() const
{
    return palette().color(QPalette::Active, foregroundRole());
}

void TLabel3D::AdjustBounds()
{
    if (!FAutoSize)
        return;
    // An empty caption, or a lone accelerator mark, still measures one line high.
    QString text = this->text();
    if (text.isEmpty() || (FShowAccelChar && text == QStringLiteral("&")))
        text += u' ';
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    const QSize size = fontMetrics().boundingRect(QRect(0, 0, width(), 0), flags, text).size();

    int left = x();
    if (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight)
        left += width() - size.width();
    setGeometry(left, y(), size.width(), size.height());
}

void TLabel3D::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (!FTransparent)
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
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    canvas.setFont(font());
    switch (FBevel) {
    case bvNone:
        canvas.setPen(FontColor());
        canvas.drawText(rect, flags, text);
        break;
    case bvLowered:
        DrawLayers(canvas, rect, flags, text, FShadowColor, FHighLightColor);
        break;
    case bvRaised:
        DrawLayers(canvas, rect, flags, text, FHighLightColor, FShadowColor);
        break;
    case bvShadow:
        DrawLayers(canvas, rect, flags, text, QColor(), FShadowColor);
        break;
    }
}

void TLabel3D::DrawLayers(QPainter& canvas, const QRect& rect, int flags, const QString& text,
                          const QColor& upperColor, const QColor& lowerColor) const
{
    // Each pass is clipped to its own rectangle, as the face is to the label's.
    const int offset = FShadowSize;
    if (FBevel != bvShadow && isEnabled()) {
        canvas.setPen(upperColor);
        canvas.drawText(rect.translated(-offset, -offset), flags, text);
    }
    canvas.setPen(lowerColor);
    canvas.drawText(rect.translated(offset, offset), flags, text);
    canvas.setPen(isEnabled() ? FontColor() : Colors::clGrayText());
    canvas.drawText(rect, flags, text);
}
