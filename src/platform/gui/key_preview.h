// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

// The window's key preview: the window sees each typed character before the control that
// has the focus, which still gets it afterwards. Characters arrive as single bytes of
// Windows-1252; keys that type nothing (see typedCharacter: Alt, Super and Hyper chords
// among them) and Tab (focus moves) never arrive.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    KeyPreview(QWidget* window, std::function<void(char key)> onKeyPress);
    ~KeyPreview() override;

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(char key)> onKeyPress_;
};
