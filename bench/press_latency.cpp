// From a key event's arrival to the end of the score display's repaint: the key preview,
// the binding lookup, the board's judgement and the new score on screen, all of which run
// before the key's handling returns. A correct press repaints no lamp: the lamps change
// only at the board's ticks. On xcb the repaint ends with the picture handed to the X
// server; offscreen it ends in memory, which leaves the game's own share.
#include "app/form_controls.h"
#include "app/form_sparvik.h"
#include "app/forms.h"
#include "board/button_board.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"
#include "platform/gui/application.h"
#include "platform/gui/lcd_label.h"
#include "support/figure.h"
#include "support/game_session.h"
#include "support/paint_counter.h"
#include "support/samples.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Presses = 1000;

// A Speedy game whose board has already lit enough lamps for every press to come, so the
// measured presses all take the same road as in play.
void startLongGame()
{
    QTest::mouseClick(FormSparvik->ButtonNewGame, Qt::LeftButton);
    FormSparvik->Napit->FTimer->SetEnabled(false);
    TGameState& game = GameState();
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

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    GameSession session;
    startLongGame();
    PaintCounter lcdPaints(FormSparvik->LCDLabelScore);

    Samples latencies;
    for (int i = 0; i < Presses; ++i) {
        const QString text = keyOf(GameState().Sequence[i]);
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

    const double median = latencies.median();
    const double p99 = latencies.percentile(99);
    const std::string platform = QGuiApplication::platformName().toStdString();
    Figure{"press -> pixels, " + platform + " (" + std::to_string(Presses) + " key presses)", "median <= 0.3 ms, p99 <= 1 ms",
           Milliseconds(median), Milliseconds(p99), median <= 0.3 && p99 <= 1}
        .print();
    return 0;
}
