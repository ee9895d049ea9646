// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modality.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;
class VirtualClock;

// Answers the modal windows a test expects, in order. Each step gets the open window and
// acts on it as a player would; when it returns, the window is closed if it still shows.
// A modal window that no step expects goes to the fallback answer, if there is one, and is
// otherwise recorded (by title and text) and closed. A script made while another runs
// takes the windows until it ends.
class ModalScript {
public:
    using Step = std::function<void(QWidget* window)>;

    ModalScript();
    ~ModalScript();

    ModalScript& then(Step step);
    // A step that checks nothing and just closes the window.
    ModalScript& thenClose();
    // Answers every window that no step expects, for players that cannot know in advance
    // which windows will come.
    ModalScript& otherwise(Step answer);

    // A player takes a moment to see a window before answering it: for a window that
    // swallows hurried keys, `ms` pass on the clock before its step. Off without a clock.
    void reactAfter(VirtualClock* clock, int ms);

    bool done() const { return steps_.empty(); }
    // Every window that was shown, as "title: text" (a message box's text, if any).
    const QStringList& seen() const { return seen_; }
    const QStringList& unexpected() const { return unexpected_; }

    // "title: text" of a window, the text being a message box's.
    static QString describe(QWidget* window);

private:
    void handle(QWidget* window);

    Modality::Hook previous_; // put back when the script ends, for a script inside another
    std::deque<Step> steps_;
    Step otherwise_;
    VirtualClock* clock_ = nullptr;
    int reactionMs_ = 0;
    QStringList seen_;
    QStringList unexpected_;
};
