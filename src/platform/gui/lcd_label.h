// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// A dot-matrix LCD: each character cell is 5 x 7 dots, lit dots in PixelOn and the unlit
// ones faintly in PixelOff, inside a lowered one-pixel border. The caption fills the cells
// in reading order; a shorter one ends in the last cell with unlit cells before it, and of
// a longer one what does not fit is not shown, but the caption is kept as it was set. The
// display takes exactly the size its settings call for.
class TLCDLabel : public QWidget {
    Q_OBJECT

public:
    // The side of one dot in screen pixels: the display's default and the score's.
    enum class TPixelSize { pix2x2 = 2, pix4x4 = 4 };
    // Shaped dots are squares with their corners cut.
    enum class TPixelShape { Square, Shaped };

    explicit TLCDLabel(QWidget* parent = nullptr);

    // The caption and the number of characters per line redraw at once, so a score shows
    // even while the event loop is blocked.
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int NoOfChars() const { return noOfChars_; }
    // What a screen reader calls the display: this title and the caption ("Pisteet: 05"),
    // the caption alone while the title is empty.
    void setAccessibleTitle(const QString& title);
    void SetNoOfChars(int count);

    void SetTextLines(int lines);
    void SetPixelSize(TPixelSize size);
    void SetPixelSpacing(int spacing);
    void SetPixelShape(TPixelShape shape);
    void SetCharSpacing(int spacing);
    void SetLineSpacing(int spacing);
    void SetBorderSpace(int space);

    void SetBackGround(const QColor& color);
    void SetBorderColor(const QColor& color);
    void SetPixelOn(const QColor& color);
    void SetPixelOff(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int dotSide() const { return static_cast<int>(pixelSize_); }
    int cellWidth() const;
    int cellHeight() const;
    // Sizes the display to its settings and asks for a redraw.
    void relayout();
    void setMetric(int& field, int value, int least);
    void setColor(QColor& field, const QColor& color);
    void updateAccessibleName();
    // The cell's place is logical; the painter works in device pixels of that ratio.
    void paintCell(QPainter& canvas, QPoint origin, QChar character, qreal ratio) const;
    // A dot in device pixels; Shaped dots lose cut pixels at each corner.
    void paintDot(QPainter& canvas, const QRect& dot, int cut, const QColor& color) const;

    QString caption_;
    QString accessibleTitle_;
    int noOfChars_ = 10;
    int textLines_ = 1;
    TPixelSize pixelSize_ = TPixelSize::pix2x2;
    int pixelSpacing_ = 1;
    TPixelShape pixelShape_ = TPixelShape::Square;
    int charSpacing_ = 2;
    int lineSpacing_ = 2;
    int borderSpace_ = 3;
    QColor backGround_;
    QColor borderColor_;
    QColor pixelOn_;
    QColor pixelOff_;
};
