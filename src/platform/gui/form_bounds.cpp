#include "platform/gui/form_bounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

const char* const DesignFrameProperty = "sparvikDesignFrame";
const char* const DesignedSizeProperty = "sparvikDesignedSize";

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
// area comes out as designed and this window system's own frame goes around it. A size
// that leaves the designed frame no room (the speck the main window waits as) is no real
// window and is taken as it stands.
void applyDesignedSize(QWidget* window, QSize designed)
{
    window->setProperty(DesignedSizeProperty, designed);
    const QSize frame = designFrame(window);
    const bool speck = designed.width() <= frame.width() || designed.height() <= frame.height();
    const QSize actualFrame = window->frameGeometry().size() - window->geometry().size();
    const QSize client = speck ? designed - actualFrame : designed - frame;
    window->setFixedSize(client.expandedTo(QSize(1, 1)));
}

} // namespace

void setDesignFrame(QWidget* window, QSize frame)
{
    window->setProperty(DesignFrameProperty, frame);
}

void SetFormLeft(QWidget* window, int left)
{
    window->move(left, window->pos().y());
}

void SetFormTop(QWidget* window, int top)
{
    window->move(window->pos().x(), top);
}

void SetFormWidth(QWidget* window, int width)
{
    applyDesignedSize(window, QSize(width, designedSize(window).height()));
}

void SetFormHeight(QWidget* window, int height)
{
    applyDesignedSize(window, QSize(designedSize(window).width(), height));
}

int FormLeft(const QWidget* window)
{
    return window->frameGeometry().x();
}

int FormTop(const QWidget* window)
{
    return window->frameGeometry().y();
}

void setFixedClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(width, height);
}

void centerOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}
