// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the same Qt showing one plain window of the
// splash's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(266, 175);
    window.show();
    return app.exec();
}
