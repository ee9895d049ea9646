/*
 * Translates between the outer positions and sizes a caller gives and the client area that Qt
 * sizes. SetDesignFrame stores a frame on the window as a dynamic property, and the width and
 * height setters read it back, so it has to come first.
 */
#include "platform/form_bounds.h"

#include <QVariant>
#include <QWidget>

namespace {

const char* const DesignFrameProperty = "sparvikDesignFrame";

QSize designFrame(const QWidget* window)
{
    return window->property(DesignFrameProperty).toSize();
}

// The frame the window system draws around the client area (none before the window is
// managed, and none under a bare X server).
QSize actualFrame(const QWidget* window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

int clientExtent(int designed, int designFrame)
{
    return designed > designFrame ? designed - designFrame : designed;
}

} // namespace

void SetDesignFrame(QWidget* window, QSize frame)
{
    window->setProperty(DesignFrameProperty, frame);
}

void SetFormLeft(QWidget* window, int left)
{
    // pos() counts the frame, as move() does, so the other coordinate goes back unchanged.
    window->move(left, window->pos().y());
}

void SetFormTop(QWidget* window, int top)
{
    window->move(window->pos().x(), top);
}

void SetFormWidth(QWidget* window, int width)
{
    const int client = clientExtent(width, designFrame(window).width());
    // Just one frame comes off: with a design frame 8 wide, 300 becomes 292, while 8 stays 8 and
    // loses the actual frame, but never drops below 1.
    const int frameWidth = width > designFrame(window).width() ? 0 : actualFrame(window).width();
    window->setFixedWidth(std::max(1, client - frameWidth));
}

void SetFormHeight(QWidget* window, int height)
{
    const int client = clientExtent(height, designFrame(window).height());
    const int frameHeight = height > designFrame(window).height() ? 0 : actualFrame(window).height();
    window->setFixedHeight(std::max(1, client - frameHeight));
}

int FormLeft(const QWidget* window)
{
    return window->frameGeometry().x();
}

int FormTop(const QWidget* window)
{
    return window->frameGeometry().y();
}

void SetFixedClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(width, height);
}
