// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "application.h"
#include "language.h"

#include <QTest>

// Like QTEST_MAIN, but on the game's own application object, so that errors escaping an
// event handler reach the error box exactly as in the game, in Finnish as the game chooses
// it (Qt's own Finnish texts included).
#define SPARVIK_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        Language::install(Language::Finnish);                                                                          \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
