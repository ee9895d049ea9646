// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>

class QWidget;

// Keeps keys that are not meant for a window away from it and all its controls: the repeats
// of a held key, and keys arriving within HurryMs of the window being shown, which were
// typed before the player could see it. Time is the game's Clock.
class KeyGuard : public QObject {
    Q_OBJECT

public:
    static constexpr int HurryMs = 300;

    explicit KeyGuard(QWidget* window);
    ~KeyGuard() override;

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* window_;
    qint64 shownAt_ = 0;
};
