// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_board.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_table.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QMessageBox>

// A record at the end of a game when the applause cannot sound: a missing or damaged
// claps.wav is reported and the hall of fame still takes the record; without a sound device
// the game says nothing and plays silently. Either way the next game starts.
class TestWithoutSound : public QObject {
    Q_OBJECT

private slots:
    void aRecordIsTakenWhateverTheSound_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("report");
        QTest::newRow("claps.wav missing") << "missing" << "Tiedostoa %1 ei voi soittaa: sitä ei ole.";
        QTest::newRow("claps.wav no wave") << "damaged" << "Tiedostoa %1 ei voi soittaa: se ei ole WAV-tiedosto.";
        QTest::newRow("no sound device") << "no device" << "";
        // clang-format on
    }
    void aRecordIsTakenWhateverTheSound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, report);
        ProgramRun run;
        run.passSplash();
        if (fault == "missing")
            QFile::remove(run.path("claps.wav"));
        else if (fault == "damaged")
            run.writeFile("claps.wav", "RIFF....AVI LIST");
        run.setSoundsRecorded(false); // the player's own way, to the device or to silence
        run.setSoundDevice(fault != "no device");

        Player player(run);
        player.newGame();
        player.pressLitLamps(2);
        QString reported;
        run.modals.thenClose(); // game over
        if (!report.isEmpty())
            run.modals.then([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                QVERIFY(box && box->icon() == QMessageBox::Critical);
                reported = box->text();
            });
        run.modals.then([](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(FormTopTen));
            QVERIFY(FormTopTen->HC->EditNimi->isVisible());
            ProgramRun::type("Eve");
            ProgramRun::key(Qt::Key_Return);
        });
        Player::clickLamp((gameState().Sequence[gameState().CorrectCount] + 1) % 4);
        QVERIFY2(run.modals.done() && run.modals.unexpected().isEmpty(), qPrintable(run.modals.seen().join(" / ")));
        QCOMPARE(reported, report.isEmpty() ? report : report.arg(run.path("claps.wav")));
        QVERIFY(run.readFile("hiscrs.kvx").startsWith("Eve|2\r\n"));

        player.newGame();
        QVERIFY(player.nextTick());
        QCOMPARE(Player::litLamps().size(), 1);
    }
};

SPARVIK_TEST_MAIN(TestWithoutSound)
#include "test_without_sound.moc"
