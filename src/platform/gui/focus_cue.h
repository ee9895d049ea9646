// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QPainter;

// The keyboard focus, shown once the player moves it by keyboard (Tab, the arrows, an Alt
// access key) in any window, and from then on in every window as it opens: a ring of black
// and white that stands out on the light faces and the dark panels alike. A player who never
// moves the focus by keyboard sees the windows as they were designed.
class FocusCue : public QProxyStyle {
    Q_OBJECT

public:
    explicit FocusCue(QStyle* base = nullptr);

    // Draws the ring inside the rectangle, for a control that draws itself.
    static void paint(QPainter& painter, const QRect& rect);
    // Whether the control's window shows the focus.
    static bool shownIn(const QWidget* widget);

    void polish(QApplication* application) override;
    void unpolish(QApplication* application) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyboardUsed_ = false;
};
