// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <cstdint>

class QPainter;

enum class TLabel3DBevel { bvNone, bvLowered, bvRaised, bvShadow };

// A label whose caption looks raised, sunken or shadowed: the text is drawn up to three
// times, a light and a dark pass moved diagonally and the face on top.
//
// The caption is the label's text() and the face colour the palette's WindowText. Drawing
// is not QLabel's: words always break at the
// label's width, the text always starts at the top (the vertical part of alignment() is
// kept but not drawn), and the horizontal part of alignment() places each line.
class TLabel3D : public QLabel {
    Q_OBJECT

public:
    explicit TLabel3D(QWidget* owner = nullptr);

    const QColor& HighLightColor() const { return highLightColor_; }
    void SetHighLightColor(const QColor& color);
    const QColor& ShadowColor() const { return shadowColor_; }
    void SetShadowColor(const QColor& color);
    TLabel3DBevel Bevel() const { return bevel_; }
    void SetBevel(TLabel3DBevel bevel);
    std::uint8_t ShadowSize() const { return shadowSize_; }
    void SetShadowSize(std::uint8_t size);

    // The label's own properties. Transparent leaves the background unfilled;
    // AutoSize fits the label to its text whenever the text, the font or one of these
    // settings changes; ShowAccelChar makes "&" underline the next character.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);
    // Wraps QLabel's word wrap, which AutoSize measures by; drawing breaks words anyway.
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap);

    // Sets the caption; hides QLabel::setText so that AutoSize follows every caption set
    // through this class.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DoDrawText3D(QPainter& canvas, const QRect& rect, int flags) const;
    void DrawLayers(QPainter& canvas, const QRect& rect, int flags, const QString& text, const QColor& upperColor,
                    const QColor& lowerColor) const;
    // The size of the text alone, kept at the current width when words wrap; the edge the
    // alignment names stays where it is.
    void adjustBounds();
    QColor fontColor() const;

    QColor highLightColor_;
    QColor shadowColor_;
    TLabel3DBevel bevel_ = TLabel3DBevel::bvRaised;
    std::uint8_t shadowSize_ = 1;
    bool transparent_ = false;
    bool autoSize_ = true;
    bool showAccelChar_ = true;
};
