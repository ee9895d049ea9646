// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_splash.h"

#include "bitmap_resources.h"
#include "form_bounds.h"
#include "image_control.h"
#include "timer.h"

#include <QEvent>

TFormSplash::TFormSplash(QWidget* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Image1(new TImage(this)),
      Timer1(new TTimer(this)), mainWindow_(mainWindow)
{
    // Closing the splash must never end the program, whatever else is on screen.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(266, 175);
    setFormLeft(this, 391);
    setFormTop(this, 266);

    // The picture is a little larger than the window, which cuts it.
    Image1->move(0, 0);
    Image1->SetAutoSize(true);
    Image1->SetPicture(loadBitmapResource(QStringLiteral("SPLASH")));
    Image1->setAccessibleName(QStringLiteral("Sparvik"));

    Timer1->SetEnabled(false);
    Timer1->SetInterval(2500);
    Timer1->OnTimer = [this](QObject* sender) { Timer1Timer(sender); };

    FormCreate();
    // Without a window manager the main window would come up over the splash when the
    // event loop shows it.
    mainWindow_->installEventFilter(this);
    show();
    raise();
    // Once the picture is on the screen (showing a splash window draws it at once): loading
    // the cursor theme first would hold the picture up.
    setCursor(Qt::BusyCursor);
}

void TFormSplash::FormCreate()
{
    setFormLeft(mainWindow_, 395);
    setFormTop(mainWindow_, 270);
    setFormHeight(mainWindow_, 10);
    setFormWidth(mainWindow_, 20);
    Timer1->SetEnabled(true);
}

void TFormSplash::Timer1Timer(QObject*)
{
    Timer1->SetEnabled(false);
    setFormWidth(mainWindow_, 612);
    setFormHeight(mainWindow_, 295);
    setFormLeft(mainWindow_, 205);
    setFormTop(mainWindow_, 210);
    mainWindow_->removeEventFilter(this);
    close();
    // The game now has the keyboard, also where no window manager would give it.
    mainWindow_->activateWindow();
}

bool TFormSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_ && event->type() == QEvent::Show && isVisible())
        raise();
    return false;
}
