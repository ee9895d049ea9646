#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// A dot-matrix LCD: each character cell is 5 x 7 dots, lit dots in PixelOn and the unlit
// ones faintly in PixelOff, inside a lowered one-pixel border. The caption fills the cells
// from the top-left in reading order; cells left over stay unlit and what does not fit is
// not shown, but the caption is kept as it was set. The display takes exactly the size its
// settings call for.
class TLCDLabel : public QWidget {
public:
    // The side of one dot in screen pixels.
    enum TPixelSize { pix1x1, pix2x2, pix3x3, pix4x4, pix5x5, pix6x6, pix7x7, pix8x8 };
    // Shaped dots are squares with their corners cut.
    enum TPixelShape { Square, Round, Shaped };

    explicit TLCDLabel(QWidget* parent = nullptr);

    // The caption and the number of characters per line redraw at once, so a score shows
    // even while the event loop is blocked.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    int NoOfChars() const { return FNoOfChars; }
    // What a screen reader calls the display: this title and the caption ("Pisteet: 05"),
    // the caption alone while the title is empty.
    void SetAccessibleTitle(const QString& title);
    void SetNoOfChars(int count);

    int TextLines() const { return FTextLines; }
    void SetTextLines(int lines);
    TPixelSize PixelSize() const { return FPixelSize; }
    void SetPixelSize(TPixelSize size);
    int PixelSpacing() const { return FPixelSpacing; }
    void SetPixelSpacing(int spacing);
    TPixelShape PixelShape() const { return FPixelShape; }
    void SetPixelShape(TPixelShape shape);
    int CharSpacing() const { return FCharSpacing; }
    void SetCharSpacing(int spacing);
    int LineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(int spacing);
    int BorderSpace() const { return FBorderSpace; }
    void SetBorderSpace(int space);

    const QColor& BackGround() const { return FBackGround; }
    void SetBackGround(const QColor& color);
    const QColor& BorderColor() const { return FBorderColor; }
    void SetBorderColor(const QColor& color);
    const QColor& PixelOn() const { return FPixelOn; }
    void SetPixelOn(const QColor& color);
    const QColor& PixelOff() const { return FPixelOff; }
    void SetPixelOff(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int DotSide() const { return FPixelSize + 1; }
    int CellWidth() const;
    int CellHeight() const;
    // Sizes the display to its settings and asks for a redraw.
    void Relayout();
    void SetMetric(int& field, int value, int least);
    void SetColor(QColor& field, const QColor& color);
    void UpdateAccessibleName();
    // The cell's place is logical; the painter works in device pixels of that ratio.
    void PaintCell(QPainter& canvas, QPoint origin, QChar character, qreal ratio) const;
    // A dot in device pixels; Shaped dots lose cut pixels at each corner.
    void PaintDot(QPainter& canvas, const QRect& dot, int cut, const QColor& color) const;

    QString FCaption;
    QString FAccessibleTitle;
    int FNoOfChars = 10;
    int FTextLines = 1;
    TPixelSize FPixelSize = pix2x2;
    int FPixelSpacing = 1;
    TPixelShape FPixelShape = Square;
    int FCharSpacing = 2;
    int FLineSpacing = 2;
    int FBorderSpace = 3;
    QColor FBackGround;
    QColor FBorderColor;
    QColor FPixelOn;
    QColor FPixelOff;
};
