// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap_resources.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

// The toolkit's picture control. Its picture is also its drawing surface: a fixed bitmap
// set with SetPicture, or, when none was set, a white surface made at its first use with
// the control's size at that moment. The surface keeps that size, so what is drawn past it
// is cut off at the right and bottom, and the control shows it at its top-left corner.
// Sizes are in device-independent pixels, so a high-density bitmap keeps its detail.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    QImage& Canvas();
    // Copies the bitmap; with AutoSize the control takes the bitmap's size.
    void SetPicture(const QImage& picture);
    // The same, decoding the bitmap when the control first draws or hands out its canvas.
    void SetPicture(const BitmapResource& picture);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // Transparent drawing leaves out every pixel of the picture's bottom-left colour.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // Left button released over the control after being pressed on it.
    std::function<void(QObject* Sender)> OnClick;

protected:
    // Runs inside the paint event; the base draws the picture.
    virtual void Paint();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToPicture();
    QImage& picture();

    QImage picture_;
    std::optional<BitmapResource> pending_;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
};
