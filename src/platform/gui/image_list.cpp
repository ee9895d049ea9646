// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/image_list.h"

#include <QPainter>

TImageList::TImageList(QObject* owner) : QObject(owner)
{
}

void TImageList::Clear()
{
    images_.clear();
}

void TImageList::SetSize(int width, int height)
{
    size_ = QSize(width, height);
    images_.clear();
}

int TImageList::Add(const QImage& bitmap)
{
    QImage image(size_ * bitmap.devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(bitmap.devicePixelRatio());
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawImage(0, 0, bitmap);
    painter.end();
    images_.push_back(std::move(image));
    return Count() - 1;
}

void TImageList::Draw(QPainter& target, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    target.drawImage(x, y, images_[static_cast<size_t>(index)]);
}
