// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_icon_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

// The style's own icon, fetched at its first use.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap icon, bool rightToLeft)
        : style_(style), icon_(icon), rightToLeft_(rightToLeft)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return resolved().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().availableSizes(mode, state);
    }
    // A copy taken before the first use fetches its own icon; a later one shares the fetched
    // picture.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // Fetches the icon at the first call and keeps it. A null icon counts as not yet fetched, so
    // it is asked for again; once the style is gone, an icon already fetched still serves, and
    // otherwise a null one is returned.
    QIcon& resolved()
    {
        if (real_.isNull() && style_) {
            QStyleOption option;
            option.direction = rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
            real_ = style_->standardIcon(icon_, &option);
        }
        return real_;
    }

    // Clears itself when the style is destroyed, since an icon can outlive it.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap icon_;
    bool rightToLeft_;
    QIcon real_;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Settled now, because the option and the widget are not kept for the later fetch.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                    : (widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft());
    // The base style is asked, not this one, which would answer with another deferred icon and
    // never reach a picture.
    return QIcon(new DeferredIconEngine(baseStyle(), icon, rightToLeft));
}
