// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_player.h"

#include "wait_until.h"

#include <QDebug>

using namespace std::chrono_literals;

namespace {

// Far more than the longest wait of any mode for its next lamp (649 ms), on a loaded machine.
constexpr auto LampPatience = 5s;

const QString GameOverCaption = QStringLiteral("              ***  Game over  ***");

} // namespace

ScreenPlayer::ScreenPlayer(const XDisplay& display, const MainWindowOnScreen& mainWindow)
    : display_(display), mainWindow_(mainWindow)
{
}

bool ScreenPlayer::press(int lamp) const
{
    return display_.key(keys_[lamp]);
}

bool ScreenPlayer::chooseMode(int item) const
{
    return display_.click(mainWindow_.modeItem(item));
}

bool ScreenPlayer::newGame()
{
    lastLit_ = -1;
    return display_.key(QStringLiteral("F2"));
}

bool ScreenPlayer::menuCommand(const QString& menuLetter, const QString& itemLetter) const
{
    // Sent before the menu is open, the item's letter would reach the main window as a
    // character.
    const QList<XWindow> before = display_.windows();
    const auto opened = [&] {
        const QList<XWindow> now = display_.windows();
        return !now.isEmpty() && (before.isEmpty() || now.first().id != before.first().id);
    };
    if (!display_.key(QStringLiteral("alt+") + menuLetter))
        return false;
    if (!waitUntil(opened, XDisplay::Patience)) {
        qWarning().noquote() << "the menu" << menuLetter << "did not open";
        return false;
    }
    return display_.key(itemLetter);
}

int ScreenPlayer::pressNextLamp()
{
    int next = -1;
    bool over = false;
    waitUntil(
        [&] {
            const QList<int> lit = mainWindow_.litLamps();
            over = lit.size() == 4;
            if (lit.size() == 1 && lit[0] != lastLit_)
                next = lit[0];
            return next >= 0 || over;
        },
        LampPatience, 0ms);
    if (next < 0) {
        qWarning() << (over ? "the game ended before the next lamp" : "no next lamp lit");
        return -1;
    }
    lastLit_ = next;
    return press(next) ? next : -1;
}

QList<int> ScreenPlayer::watchShowing() const
{
    QList<int> shown;
    if (!waitUntil([&] { return !mainWindow_.litLamps().isEmpty(); }, LampPatience, 0ms)) {
        qWarning() << "no showing began";
        return shown;
    }
    // A showing steps from lamp to lamp without a dark pause, never lighting one twice in a
    // row, and ends dark.
    const bool ended = waitUntil(
        [&] {
            const QList<int> lit = mainWindow_.litLamps();
            if (lit.size() == 1 && (shown.isEmpty() || shown.last() != lit[0]))
                shown.append(lit[0]);
            return lit.isEmpty();
        },
        LampPatience * 4, 0ms);
    if (!ended) {
        qWarning() << "the showing did not end:" << shown;
        return {};
    }
    return shown;
}

bool ScreenPlayer::pressAll(const QList<int>& lamps) const
{
    for (int lamp : lamps)
        if (!press(lamp))
            return false;
    return true;
}

bool ScreenPlayer::see(const QString& caption) const
{
    if (!display_.waitForFocusedWindow(caption))
        return false;
    waitOutKeyGuard();
    return true;
}

bool ScreenPlayer::dismissGameOver(const QString& key) const
{
    return see(GameOverCaption) && display_.key(key) && display_.waitForWindowGone(GameOverCaption);
}

bool ScreenPlayer::enterRecord(const QString& caption, const QString& name) const
{
    return see(caption) && display_.type(name) && display_.key(QStringLiteral("Return"))
        && display_.key(QStringLiteral("Escape")) && display_.waitForWindowGone(caption);
}
