// SPDX-License-Identifier: GPL-3.0-or-later
// Presses of a lamp's key and the new score on screen. On xcb, first as the player meets
// them: keys pressed through the X server and timed to the server's report of the window
// drawn into, the key preview, the binding lookup, the board's judgement and the repaint
// all on the way. Then, on either platform, in process: from a key event's arrival to the
// end of the score display's repaint, all of which run before the key's handling returns;
// offscreen the repaint ends in memory, which leaves the game's own share. A correct press
// repaints no lamp: the lamps change only at the board's ticks.
#include "application.h"
#include "button_board.h"
#include "form_controls.h"
#include "form_sparvik.h"
#include "forms.h"
#include "lcd_label.h"
#include "random.h"
#include "support/figure.h"
#include "support/game_session.h"
#include "support/paint_counter.h"
#include "support/samples.h"
#include "support/server_key_presses.h"
#include "timer.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int ServerPresses = 650;
constexpr int InProcessPresses = 350;
constexpr int Presses = ServerPresses + InProcessPresses;

// A Speedy game whose board has already lit enough lamps for every press to come, so the
// measured presses all take the same road as in play.
void startLongGame()
{
    QTest::mouseClick(FormSparvik->ButtonNewGame, Qt::LeftButton);
    FormSparvik->Napit->FTimer->SetEnabled(false);
    TGameState& game = gameState();
    for (int i = 0; i < Presses; ++i) {
        int lamp = Random(4);
        while (i > 0 && lamp == game.Sequence[i - 1])
            lamp = Random(4);
        game.Sequence[i] = lamp;
    }
    game.ShownCount = Presses;
}

// The key bound to a lamp, as the player types it.
QString keyOf(int lamp)
{
    const QComboBox* boxes[] = {FormControls->Red, FormControls->Blue, FormControls->Green, FormControls->Yellow};
    return boxes[lamp]->currentText().toLower();
}

// The last presses of the game, through the X server while the game's loop runs.
bool pressThroughServer(TApplication& app)
{
    std::vector<char> keys;
    for (int i = InProcessPresses; i < Presses; ++i)
        keys.push_back(keyOf(gameState().Sequence[i]).toLatin1().at(0));
    Samples latencies;
    std::string failure;
    std::thread presser([&, window = static_cast<std::uint32_t>(FormSparvik->winId())] {
        try {
            ServerKeyPresses server(window);
            for (char key : keys) {
                const double ms = server.press(key);
                if (ms < 0)
                    throw std::runtime_error("a press was not answered on screen");
                latencies.add(ms);
            }
        } catch (const std::exception& e) {
            failure = e.what();
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    presser.join();
    if (failure.empty() && FormSparvik->LCDLabelScore->Caption().toInt() != Presses)
        failure = "the presses did not all score";
    if (!failure.empty()) {
        std::fprintf(stderr, "press latency: %s\n", failure.c_str());
        return false;
    }
    const double median = latencies.median();
    const double p90 = latencies.percentile(90);
    Figure{"key -> screen damage, from the X server (" + std::to_string(ServerPresses) + " presses; p90)",
           "median <= 0.7 ms, p90 <= 1 ms", millisecondsText(median), millisecondsText(p90), median <= 0.7 && p90 <= 1}
        .print();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    GameSession session;
    startLongGame();
    PaintCounter lcdPaints(FormSparvik->LCDLabelScore);

    Samples latencies;
    for (int i = 0; i < InProcessPresses; ++i) {
        const QString text = keyOf(gameState().Sequence[i]);
        const auto key = static_cast<Qt::Key>(text.toUpper().at(0).unicode());
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : FormSparvik;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        const int paintsBefore = lcdPaints.count;

        const auto start = std::chrono::steady_clock::now();
        QApplication::sendEvent(receiver, &press);
        const auto end = std::chrono::steady_clock::now();

        QApplication::sendEvent(receiver, &release);
        if (lcdPaints.count == paintsBefore || FormSparvik->LCDLabelScore->Caption().toInt() != i + 1) {
            std::fprintf(stderr, "press latency: press %d did not score on screen\n", i + 1);
            return 1;
        }
        latencies.add(std::chrono::duration<double, std::milli>(end - start).count());
        QCoreApplication::processEvents();
    }

    if (QGuiApplication::platformName() == QLatin1String("xcb") && !pressThroughServer(app))
        return 1;
    const double median = latencies.median();
    const double p99 = latencies.percentile(99);
    const std::string platform = QGuiApplication::platformName().toStdString();
    Figure{"  press -> pixels in process, " + platform + " (" + std::to_string(latencies.count()) + " key presses)",
           "median <= 0.3 ms, p99 <= 1 ms", millisecondsText(median), millisecondsText(p99), median <= 0.3 && p99 <= 1}
        .print();
    return 0;
}
