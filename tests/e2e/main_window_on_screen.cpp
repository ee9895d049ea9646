// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_on_screen.h"

#include <QColor>
#include <QImage>

#include <algorithm>

namespace {

// A lamp's dome centre, inside the lamp: bright when the lamp is lit, dim when it is dark.
constexpr QPoint DomeCentre(50, 32);
constexpr int LitBrightness = 170;

} // namespace

MainWindowOnScreen::MainWindowOnScreen(const XDisplay& display, const XWindow& window)
    : display_(display), window_(window)
{
}

QRect MainWindowOnScreen::client() const
{
    const QRect& g = window_.geometry;
    return QRect(g.left(), g.bottom() + 1 - ClientHeight, ClientWidth, ClientHeight);
}

QPoint MainWindowOnScreen::modeItem(int item) const
{
    // The item's text, right of its round button, in the group under the two commands.
    return client().topLeft() + QPoint(45, 157 + 28 * item);
}

QRect MainWindowOnScreen::playingField() const
{
    // The field starts right of the 89-pixel command panel, inside a 2-pixel frame.
    return QRect(client().topLeft() + QPoint(91, 2), QSize(510, 243));
}

QRect MainWindowOnScreen::levelLabels() const
{
    return QRect(playingField().topLeft() + QPoint(8, 70), QSize(280, 56));
}

QRect MainWindowOnScreen::levelNumber() const
{
    return QRect(playingField().topLeft() + QPoint(86, 70), QSize(30, 30));
}

QList<int> MainWindowOnScreen::litLamps() const
{
    // The board fills the bottom 116 rows of the field; its lamps stand 107 pixels apart.
    const QPoint firstDome = playingField().topLeft() + QPoint(45, 127 + 20) + DomeCentre;
    const QImage row = display_.grab(QRect(firstDome - QPoint(2, 0), QSize(3 * 107 + 5, 1)));
    QList<int> lit;
    if (row.isNull())
        return lit;
    for (int lamp = 0; lamp < 4; ++lamp) {
        int brightness = 0;
        for (int dx = 0; dx < 5; ++dx) {
            const QColor c = row.pixelColor(107 * lamp + dx, 0);
            brightness += std::max({c.red(), c.green(), c.blue()});
        }
        if (brightness / 5 > LitBrightness)
            lit.append(lamp);
    }
    return lit;
}

int limePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 180 && c.red() < 120 && c.blue() < 120)
                ++count;
        }
    return count;
}
