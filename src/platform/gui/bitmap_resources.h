// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

// A bitmap of the program's own resources, looked up by name ignoring case. A missing one
// raises EResNotFound "Resource <name> not found".
//
// Every bitmap is also drawn at twice its size. For a screen whose device pixel ratio is
// above 1 that picture is returned, marked with the ratio 2, so it keeps its logical size
// (deviceIndependentSize()) and a ratio-aware painter draws it at full detail.
QImage loadBitmapResource(const QString& name, qreal devicePixelRatio);

// The same bitmap, decoded when its pixels are first asked for: start-up creates every
// window before the first one shows, and most pictures are not on screen yet. Its size
// comes from the file's header, so a missing or unreadable resource still raises at
// construction. Copies share one decoded picture.
class BitmapResource {
public:
    BitmapResource(const QString& name, qreal devicePixelRatio);
    explicit BitmapResource(const QString& name);

    // In device-independent pixels.
    QSize size() const { return state_->size; }
    const QImage& image() const;

private:
    struct State {
        QString name;
        QString path;
        qreal ratio = 1;
        QSize size;
        QImage image;
    };
    std::shared_ptr<State> state_;
};
// For the application's densest screen.
QImage loadBitmapResource(const QString& name);
