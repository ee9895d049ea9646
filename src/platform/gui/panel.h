// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A panel: a flat colour inside an optional single-line border and up to
// two bevels (outer, then inner, each one pixel wide). Children belong in clientArea():
// the border is not part of it, so a control placed at 0,0 starts inside the border and
// one that reaches past the client area is cut at the border. Bevels lie inside the client
// area and children cover them.
class TPanel : public QWidget {
    Q_OBJECT

public:
    enum class TBevelCut { bvNone, bvLowered, bvRaised };
    enum class TBorderStyle { bsNone, bsSingle };

    explicit TPanel(QWidget* parent);

    QWidget* clientArea() const { return client_; }

    void SetBevelInner(TBevelCut cut);
    void SetBevelOuter(TBevelCut cut);
    void SetBorderStyle(TBorderStyle style);
    void SetColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int borderWidth() const { return borderStyle_ == TBorderStyle::bsSingle ? 1 : 0; }
    void placeClientArea();

    QWidget* client_;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBorderStyle borderStyle_ = TBorderStyle::bsNone;
    QColor color_;
};
