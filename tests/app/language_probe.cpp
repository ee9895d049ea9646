// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <cstdio>

// Prints the language that the game would choose on this desktop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::puts(qPrintable(Language::fromDesktop()));
    return 0;
}
