// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game_run.h"
#include "main_window_on_screen.h"
#include "screen_player.h"
#include "x_display.h"
#include "x_server.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The frame of the end-to-end tests: one X server for the test program and one run of the
// built game per test function, each in a fresh data folder. A failed test leaves a
// screenshot and the game's output in the build folder.
class EndToEndTest : public QObject {
    Q_OBJECT

protected:
    static const QString MainCaption;

    // Starts the built game, in Finnish unless another language is asked for; `before` is
    // given the game's data folder before the game starts.
    bool launch(const QString& language = QStringLiteral("fi"),
                const std::function<void(const QString& dataFolder)>& before = {});
    // Waits for the main window at its working size after the splash and gives it the
    // keyboard focus, as a window manager would.
    bool passSplash();
    // Both, for the tests that begin where the player does.
    bool launchPastSplash(const QString& language = QStringLiteral("fi")) { return launch(language) && passSplash(); }

    XDisplay& display() { return *display_; }
    GameRun& game() { return *game_; }
    const MainWindowOnScreen& mainWindow() const { return *mainWindow_; }
    ScreenPlayer& player() { return *player_; }

    // True when the screen shows this picture of the game's resources at the place, cut to
    // the place's size.
    bool showsPicture(const QRect& place, const QString& bitmap) const;
    // Checks a table file: ten lines ending CR LF, the first one exactly `firstRow`.
    static bool tableStartsWith(const QByteArray& table, const QByteArray& firstRow);
    // The screen's centre as QRect::center() has it: a dialog's centre the first time it opens.
    static QPoint screenCentre();

protected slots:
    void initTestCase();
    void cleanup();

private:
    XServer server_;
    std::optional<XDisplay> display_;
    std::unique_ptr<GameRun> game_;
    std::unique_ptr<MainWindowOnScreen> mainWindow_;
    std::unique_ptr<ScreenPlayer> player_;
};
