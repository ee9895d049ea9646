// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_bounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const char* const DesignFrameProperty = "sparvikDesignFrame";
const char* const DesignedSizeProperty = "sparvikDesignedSize";

QPoint currentPlaceOffset;

QSize designFrame(const QWidget* window)
{
    return window->property(DesignFrameProperty).toSize();
}

// The size last given in the designed terms; before any, the frame's size as it stands.
QSize designedSize(const QWidget* window)
{
    const QVariant size = window->property(DesignedSizeProperty);
    return size.isValid() ? size.toSize() : window->frameGeometry().size();
}

// Sizes the window for a designed outer size. Where the designed frame fits, the client
// area keeps the size the game gave it and this window system's own frame goes around it. A size
// that leaves the designed frame no room (the speck the main window waits as) is no real
// window and is taken as it stands.
void applyDesignedSize(QWidget* window, QSize designed)
{
    window->setProperty(DesignedSizeProperty, designed);
    const QSize frame = designFrame(window);
    const bool speck = designed.width() <= frame.width() || designed.height() <= frame.height();
    const QSize actualFrame = window->frameGeometry().size() - window->geometry().size();
    const QSize client = speck ? designed - actualFrame : designed - frame;
    const QSize before = window->size();
    window->setFixedSize(client.expandedTo(QSize(1, 1)));
    // Where the window system places windows itself (Wayland), a growing window keeps the
    // corner it was mapped at, past the screen's edge if need be; mapped again at its
    // working size, it is placed anew where it fits.
    if (!speck && window->isVisible() && window->size() != before
        && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->hide();
        window->show();
    }
}

// The screen the window stands on: the one under its middle, else the one it was given.
QScreen* screenOf(const QWidget* window)
{
    if (QScreen* under = QGuiApplication::screenAt(window->frameGeometry().center()))
        return under;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The start of a span of `length` moved just enough to lie within [low, high); when it
// cannot, the span starts at `low`.
int fitted(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

void setPlaceOffset(QPoint offset)
{
    currentPlaceOffset = offset;
}

QPoint placeOffset()
{
    return currentPlaceOffset;
}

void setDesignFrame(QWidget* window, QSize frame)
{
    window->setProperty(DesignFrameProperty, frame);
}

void setFormLeft(QWidget* window, int left)
{
    window->move(left + placeOffset().x(), window->pos().y());
    keepOnScreen(window);
}

void setFormTop(QWidget* window, int top)
{
    window->move(window->pos().x(), top + placeOffset().y());
    keepOnScreen(window);
}

void setFormWidth(QWidget* window, int width)
{
    applyDesignedSize(window, QSize(width, designedSize(window).height()));
    keepOnScreen(window);
}

void setFormHeight(QWidget* window, int height)
{
    applyDesignedSize(window, QSize(designedSize(window).width(), height));
    keepOnScreen(window);
}

int formLeft(const QWidget* window)
{
    return window->frameGeometry().x() - placeOffset().x();
}

int formTop(const QWidget* window)
{
    return window->frameGeometry().y() - placeOffset().y();
}

QMargins frameMargins(const QWidget* window)
{
    const auto margins = [](const QWidget* w) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (const QMargins own = margins(window); !own.isNull() || !owner)
        return own;
    return margins(owner);
}

QSize frameSize(const QWidget* window)
{
    const QMargins frame = frameMargins(window);
    return window->size().grownBy(frame);
}

void placeFrame(QWidget* window, QPoint topLeft)
{
    const QMargins frame = frameMargins(window);
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void centerOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the window manager has told the frame, the owner's stands in for it: the
    // client alone would stand half a title bar low.
    const QSize size = frameSize(window);
    window->move(QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2)
                 + placeOffset());
    keepOnScreen(window);
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QPoint fit(fitted(frame.x(), frame.width(), area.left(), area.left() + area.width()),
                     fitted(frame.y(), frame.height(), area.top(), area.top() + area.height()));
    if (fit != frame.topLeft())
        window->move(window->pos() + (fit - frame.topLeft()));
}
