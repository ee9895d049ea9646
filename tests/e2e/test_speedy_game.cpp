// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"

#include <QFile>
#include <QTest>

// A whole Speedy game at the keyboard, from the first lamp to the record in the mode's file;
// in Finnish, and on a desktop in each of the game's other languages, whose game writes the
// very same file.
class TestSpeedyGame : public EndToEndTest {
    Q_OBJECT

private slots:
    void aGameByKeysEndsInTheHallOfFameAndTheFile_data()
    {
        QTest::addColumn<QString>("language"); // the desktop's
        QTest::addColumn<QString>("menu"); // the letters of the menu and its item that end the game
        QTest::addColumn<QString>("exit");
        // One row per language the game speaks, named as its catalogue; the build runs each
        // row as a test of its own.
        const struct {
            const char* row;
            const char* language;
            const char* menu;
            const char* exit;
        } languages[] = {
            {"fi", "fi", "p", "l"}, // "Peli", "Lopeta"
            {"en", "en_GB", "g", "q"}, // "Game", "Quit"
            {"sv", "sv", "s", "a"}, // "Spel", "Avsluta"
            {"de", "de", "s", "b"}, // "Spiel", "Beenden"
            {"fr", "fr", "j", "q"}, // "Jeu", "Quitter"
            {"es", "es", "j", "s"}, // "Juego", "Salir"
            {"it", "it", "g", "e"}, // "Gioco", "Esci"
            {"nl", "nl", "s", "a"}, // "Spel", "Afsluiten"
            {"pl", "pl", "g", "z"}, // "Gra", "Zakończ"
            {"pt", "pt", "j", "s"}, // "Jogo", "Sair"
            {"pt_BR", "pt_BR", "j", "s"}, // as in Portugal
            {"et", "et", "m", "l"}, // "Mäng", "Lõpeta"
            {"nb", "nb", "s", "a"}, // "Spill", "Avslutt"
            {"da", "da", "s", "a"}, // "Spil", "Afslut"
        };
        for (const auto& l : languages)
            QTest::newRow(l.row) << l.language << l.menu << l.exit;
    }
    void aGameByKeysEndsInTheHallOfFameAndTheFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, menu);
        QFETCH(QString, exit);
        QVERIFY(launchPastSplash(language));
        QVERIFY(player().newGame());
        for (int presses = 0; presses < 6; ++presses)
            QVERIFY(player().pressNextLamp() >= 0);
        QVERIFY(display().key(QStringLiteral("q"))); // bound to no lamp: game over
        QVERIFY(player().dismissGameOver());
        QVERIFY(player().enterRecord(QStringLiteral("Hall of Fame - Speedy"), QStringLiteral("Väinö Ääninen")));
        QVERIFY(display().waitForFocusedWindow(MainCaption));
        QVERIFY(player().menuCommand(menu, exit));
        QVERIFY(game().waitForExit(20000));
        // The record on top of the first-run table, whose tenth row falls off; single-byte
        // Windows-1252 with CR LF.
        QFile firstRun(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun/hiscrs.kvx"));
        QVERIFY(firstRun.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = firstRun.readAll().split('\n'); // ten rows, then the empty rest
        lines.prepend("V\xE4in\xF6 \xC4\xE4ninen|6\r");
        lines.remove(10);
        QCOMPARE(game().readFile(QStringLiteral("hiscrs.kvx")), lines.join('\n'));
    }
};

QTEST_GUILESS_MAIN(TestSpeedyGame)
#include "test_speedy_game.moc"
