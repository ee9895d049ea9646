// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/test_platform.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QWidget;

// One run of the program as start-up makes it: the windows created in their order, on the
// virtual clock, in a fresh data folder (the current directory) holding the first-run
// tables and the applause, with modal windows answered by `modals`. The platform's seams
// are in place before the first window is made.
class ProgramRun : public TestPlatform {
public:
    ProgramRun();
    ~ProgramRun();

    // Lets the splash time pass: the main window then stands at its working size.
    void passSplash();

    QString path(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    // A left click in the middle of a widget, as a player makes it.
    static void click(QWidget* widget);
    // Keys (see Keyboard) into whatever has the keyboard focus of the active window.
    static void type(const QString& text);
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The auto-repeats of a key held down since before: X11 sends them as presses and
    // releases marked as auto-repeat.
    static void autoRepeat(Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    QTemporaryDir dir_;
    QString previousDir_;
};
