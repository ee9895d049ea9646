// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap_resources.h"

#include <QImage>
#include <QObject>
#include <optional>
#include <vector>

class QPainter;

// The toolkit's image list: pictures of one size, kept as copies and drawn by index.
class TImageList : public QObject {
    Q_OBJECT

public:
    explicit TImageList(QObject* owner = nullptr);

    void Clear();
    // The size of every picture, emptying the list; an added bitmap is cut or padded to it.
    void SetSize(int width, int height);
    // Adds a copy of the bitmap, without mask, and returns its index.
    int Add(const QImage& bitmap);
    // The same, fitting the bitmap to the list's size when it is first drawn.
    int Add(const BitmapResource& bitmap);
    int Count() const { return static_cast<int>(images_.size()); }
    // Draws picture index with its top-left corner at x, y; an index not in the list
    // draws nothing.
    void Draw(QPainter& target, int x, int y, int index) const;

private:
    QImage fitted(const QImage& bitmap) const;

    QSize size_{16, 16};
    // A picture not yet drawn keeps its bitmap undecoded beside an empty image.
    mutable std::vector<QImage> images_;
    mutable std::vector<std::optional<BitmapResource>> pending_;
};
