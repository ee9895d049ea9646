// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_session.h"

#include "form_sparvik.h"
#include "form_splash.h"
#include "forms.h"
#include "timer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <stdexcept>

GameSession::GameSession() : previousDir_(QDir::currentPath())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a data folder");
    const QDir firstRun(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun"));
    for (const QString& name : firstRun.entryList(QDir::Files))
        QFile::copy(firstRun.filePath(name), dir_.filePath(name));
    QDir::setCurrent(dir_.path());

    createForms();
    FormSparvik->show();
    FormSplash->raise();
    // The splash's own timer would do this 2.5 s later; nothing measured depends on the wait.
    FormSplash->Timer1Timer(FormSplash->Timer1);
    if (!QTest::qWaitForWindowExposed(FormSparvik))
        throw std::runtime_error("the main window never came on screen");
    QApplication::setActiveWindow(FormSparvik);
    // Let the resize and the first paints settle before anything is timed.
    QTest::qWait(200);
}

GameSession::~GameSession()
{
    destroyForms();
    QDir::setCurrent(previousDir_);
}
