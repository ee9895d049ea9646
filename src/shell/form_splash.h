// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TImage;
class TTimer;

// The start-up picture: a borderless window on top of everything for two and a half
// seconds, with the main window parked as a speck behind it. Then the main window takes
// its working size and place, and the splash closes for good.
class TFormSplash : public QWidget {
    Q_OBJECT

public:
    // Shows itself at once, over the main window, which exists already.
    explicit TFormSplash(QWidget* mainWindow);

    TImage* Image1;
    TTimer* Timer1;

    void FormCreate();
    void Timer1Timer(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainWindow_;
};
