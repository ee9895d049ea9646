// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_list.h"

#include <QPainter>

// Two parallel vectors hold, at each index, either a fitted image or a bitmap still waiting in
// pending_. Add and Clear change both together, so one bounds check in Draw serves both, and Draw
// fits a waiting bitmap once and keeps the result.
TImageList::TImageList(QObject* owner) : QObject(owner)
{
}

void TImageList::Clear()
{
    images_.clear();
    pending_.clear();
}

void TImageList::SetSize(int width, int height)
{
    size_ = QSize(width, height);
    Clear();
}

QImage TImageList::fitted(const QImage& bitmap) const
{
    // A 16 by 16 list makes 32 by 32 pixels for a bitmap of ratio 2, so its detail is kept.
    QImage image(size_ * bitmap.devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(bitmap.devicePixelRatio());
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawImage(0, 0, bitmap);
    painter.end();
    return image;
}

int TImageList::Add(const QImage& bitmap)
{
    images_.push_back(fitted(bitmap));
    pending_.emplace_back();
    return Count() - 1;
}

int TImageList::Add(const BitmapResource& bitmap)
{
    images_.emplace_back();
    pending_.emplace_back(bitmap);
    return Count() - 1;
}

void TImageList::Draw(QPainter& target, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    const auto at = static_cast<size_t>(index);
    if (pending_[at]) {
        images_[at] = fitted(pending_[at]->image());
        pending_[at].reset();
    }
    target.drawImage(x, y, images_[at]);
}
