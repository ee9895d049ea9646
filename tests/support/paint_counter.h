// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Counts the paint events a widget receives, and runs onPaint before each is drawn.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget, std::function<void()> onPaint = {});
    bool eventFilter(QObject* watched, QEvent* event) override;

    int count = 0;

private:
    std::function<void()> onPaint_;
};
