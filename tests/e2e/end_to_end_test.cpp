// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_to_end_test.h"

#include "wait_until.h"

#include <QDebug>
#include <QDir>
#include <QTest>

// Gives each end-to-end test its screen, its game and its checks. The X server and the display
// connection are made once and shared by the test functions, while the game, the window and the
// player are made anew by launch and then passSplash, in that order. Cleanup saves the evidence of
// a failure before it drops them.
const QString EndToEndTest::MainCaption = QStringLiteral("Sparvik v2.2");

void EndToEndTest::initTestCase()
{
    QString error;
    QVERIFY2(server_.start(&error), qPrintable(error));
    // The display needs the name of a running server. QVERIFY2 leaves the function when the start
    // fails, so display_ then stays empty.
    display_.emplace(server_.display());
    // A Finnish player's keyboard: the letters of Finnish names are keys of their own, so
    // typing them needs no remapping that the game might not have caught up with.
    QVERIFY(display_->setKeyboardLayout(QStringLiteral("fi")));
}

void EndToEndTest::cleanup()
{
    if (QTest::currentTestFailed()) {
        const QString shots = QStringLiteral(SPARVIK_E2E_SHOTS);
        QDir().mkpath(shots);
        const QString shot = QStringLiteral("%1/%2-%3.png")
                                 .arg(shots, QString::fromLatin1(metaObject()->className()),
                                      QString::fromLatin1(QTest::currentTestFunction()));
        if (display_->grabScreen().save(shot))
            qInfo().noquote() << "screenshot:" << shot;
        // The log lies in the run's temporary folder, so it must be read before game_ is reset.
        if (game_)
            qInfo().noquote() << "the game's output:\n" << game_->output();
    }
    // The player holds a reference to the main window object, so it goes first.
    player_.reset();
    mainWindow_.reset();
    game_.reset();
}

bool EndToEndTest::launch(const QString& language, const std::function<void(const QString& dataFolder)>& before)
{
    game_ = std::make_unique<GameRun>(display_->name(), language);
    if (before)
        before(game_->dataFolder());
    return game_->start();
}

bool EndToEndTest::passSplash()
{
    std::optional<XWindow> main;
    const bool working = waitUntil(
        [&] {
            main = display_->window(MainCaption);
            // The reported geometry includes the menu bar above the client area, so the height
            // must exceed ClientHeight while the width matches exactly.
            return main && main->geometry.topLeft() == QPoint(205, 210)
                && main->geometry.width() == MainWindowOnScreen::ClientWidth
                && main->geometry.height() > MainWindowOnScreen::ClientHeight;
        },
        XDisplay::Patience);
    if (!working) {
        qWarning() << "no main window at its working size:" << (main ? main->geometry : QRect());
        return false;
    }
    if (!display_->focus(*main))
        return false;
    mainWindow_ = std::make_unique<MainWindowOnScreen>(*display_, *main);
    player_ = std::make_unique<ScreenPlayer>(*display_, *mainWindow_);
    return true;
}

bool EndToEndTest::showsPicture(const QRect& place, const QString& bitmap) const
{
    const QImage expected = QImage(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/bitmaps/%1.bmp").arg(bitmap))
                                .copy(QRect(QPoint(0, 0), place.size()))
                                .convertToFormat(QImage::Format_RGB32);
    // Two null images compare equal, so a bitmap that did not load is ruled out before the
    // comparison.
    return !expected.isNull() && display_->grab(place) == expected;
}

bool EndToEndTest::tableStartsWith(const QByteArray& table, const QByteArray& firstRow)
{
    QList<QByteArray> lines = table.split('\n');
    // Ten lines that each end in a line feed split into eleven pieces, the last one empty.
    // takeLast also removes that piece, so the loop below sees the rows alone.
    if (lines.size() != 11 || !lines.takeLast().isEmpty()) {
        qWarning() << "not ten lines:" << table;
        return false;
    }
    // The split took the line feeds away; the one carriage return left must be the last character.
    for (const QByteArray& line : lines)
        if (!line.endsWith('\r') || line.count('\r') != 1) {
            qWarning() << "a line not ending CR LF:" << line;
            return false;
        }
    if (lines[0].chopped(1) != firstRow) {
        qWarning() << "first row" << lines[0] << "instead of" << firstRow;
        return false;
    }
    return true;
}

QPoint EndToEndTest::screenCentre()
{
    return QRect(0, 0, XServer::ScreenWidth, XServer::ScreenHeight).center();
}
