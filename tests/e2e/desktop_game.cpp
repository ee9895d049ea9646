// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_game.h"

#include "main_window_on_screen.h"
#include "wait_until.h"

#include <QDebug>

using namespace std::chrono_literals;

namespace {

const QString MainCaption = QStringLiteral("Sparvik v2.2");

} // namespace

bool DesktopGame::start(const QString& desktop, int scale, QSize screen)
{
    scale_ = scale;
    screen_ = QRect(QPoint(0, 0), screen * scale);
    QString error;
    if (!server_.start(&error, screen_.size())) {
        qWarning().noquote() << error;
        return false;
    }
    if (desktop != u"none") {
        windowManager_ = std::make_unique<WindowManager>(desktop == u"xfwm4" ? WindowManager::Kind::Xfwm4
                                                                             : WindowManager::Kind::Openbox);
        if (!windowManager_->start(server_.display(), &error)) {
            qWarning().noquote() << error;
            return false;
        }
    }
    display_.emplace(server_.display());
    game_ = std::make_unique<GameRun>(server_.display(), QStringLiteral("fi"));
    game_->setScale(scale);
    return game_->start() && settle() && display_->focus(main_);
}

bool DesktopGame::settle()
{
    std::optional<XWindow> main;
    const bool settled = waitUntil(
        [&] {
            const std::optional<XWindow> now = display_->window(MainCaption);
            const bool still = now && main && now->geometry == main->geometry;
            main = now;
            return still && main->geometry.width() == MainWindowOnScreen::ClientWidth * scale_
                && main->geometry.height() > MainWindowOnScreen::ClientHeight * scale_;
        },
        XDisplay::Patience, 300ms);
    if (!settled) {
        qWarning() << "no main window at its working size";
        return false;
    }
    main_ = *main;
    return true;
}

bool DesktopGame::moveMainWindow(QPoint frameTopLeft)
{
    const QRect frame = mainFrame();
    return display_->move(main_, frameTopLeft + main_.geometry.topLeft() - frame.topLeft())
        && waitUntil([&] { return settle() && mainFrame().topLeft() == frameTopLeft; }, XDisplay::Patience);
}

QRect DesktopGame::onScreen(const QRect& designed) const
{
    const QPoint client(main_.geometry.left(), main_.geometry.bottom() + 1 - MainWindowOnScreen::ClientHeight * scale_);
    return QRect(client + designed.topLeft() * scale_, designed.size() * scale_);
}

QRect DesktopGame::titleAndMenuBars()
{
    const QRect frame = mainFrame();
    return QRect(frame.topLeft(), QPoint(frame.right(), onScreen(QRect()).top() - 1));
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
