// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_control.h"

#include "handler_boundary.h"

#include <QMouseEvent>
#include <QPainter>

// The picture is held either as an undecoded resource in pending_ or as a 32-bit image in
// picture_, and setting one clears the other. Canvas and Paint reach the image through picture(),
// which decodes a waiting resource once, while sizing asks the resource itself. A click is a left
// press remembered in pressed_ and then released inside the control.
TImage::TImage(QWidget* parent) : QWidget(parent)
{
    resize(105, 105);
}

QImage& TImage::picture()
{
    if (pending_) {
        picture_ = pending_->image().convertToFormat(QImage::Format_RGB32);
        pending_.reset();
    }
    return picture_;
}

QImage& TImage::Canvas()
{
    if (picture().isNull()) {
        const qreal ratio = devicePixelRatioF();
        // At a ratio of 2, a 105 by 105 control gets 210 by 210 pixels, which a painter still
        // addresses as 105 by 105.
        picture_ = QImage(size() * ratio, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImage::SetPicture(const QImage& picture)
{
    // Otherwise picture() would later decode the older resource over this bitmap.
    pending_.reset();
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    fitToPicture();
    update();
}

void TImage::SetPicture(const BitmapResource& picture)
{
    pending_ = picture;
    picture_ = QImage();
    fitToPicture();
    update();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToPicture();
}

void TImage::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    update();
}

void TImage::fitToPicture()
{
    if (!autoSize_)
        return;
    if (pending_)
        resize(pending_->size());
    else if (!picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void TImage::Paint()
{
    if (picture().isNull())
        return;
    QPainter painter(this);
    // A picture whose ratio is not the screen's is scaled: smoothly, so it stays clean.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!transparent_) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    // The key colour is cleared in a copy, because picture_ is also the canvas and has no alpha
    // channel to hold transparency.
    QImage shown = picture_.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    painter.drawImage(0, 0, shown);
}

void TImage::paintEvent(QPaintEvent*)
{
    Paint();
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

// The second press of a double click is not a press, so a double click clicks once.
void TImage::mouseDoubleClickEvent(QMouseEvent*)
{
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Cleared for a release outside too, so one press gives at most one click.
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && OnClick)
        runHandler([this] { OnClick(this); });
}
