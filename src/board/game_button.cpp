// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_button.h"

#include "bitmap_resources.h"
#include "image_list.h"

#include <QPainter>

// Holds a lamp's dark and lit pictures in an image list and paints the one its on/off state
// selects. A colour change goes through UpdateBitmaps to LoadBitmaps, which swaps both pictures
// and takes over their size; a state change only repaints from the pictures already loaded. Both
// refresh the accessible text.
TPeliNappi::TPeliNappi(QWidget* owner, TVari vari) : TImage(owner), FVari(vari), FImages(new TImageList(this))
{
    UpdateBitmaps();
    updateAccessibleText();
}

void TPeliNappi::SetVari(TVari vari)
{
    if (vari == FVari)
        return;
    FVari = vari;
    UpdateBitmaps();
    updateAccessibleText();
}

void TPeliNappi::SetOnOff(bool on)
{
    FOnOff = on;
    updateAccessibleText();
    repaint();
}

void TPeliNappi::LoadBitmaps(const QString& litName, const QString& darkName)
{
    // With an empty lit name the list stays empty and the lamp keeps its size.
    FImages->Clear();
    if (litName.isEmpty()) {
        update();
        return;
    }
    const BitmapResource lit(litName, devicePixelRatioF());
    const BitmapResource dark(darkName, devicePixelRatioF());
    resize(lit.size());
    FImages->SetSize(width(), height());
    // The order fixes the indexes Paint relies on: dark is 0, lit is 1.
    FImages->Add(dark);
    FImages->Add(lit);
    update();
}

void TPeliNappi::DrawImage(int index)
{
    QPainter painter(&Canvas());
    // A surface of a fractional ratio gets the double-size picture scaled down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    FImages->Draw(painter, 0, 0, index);
}

void TPeliNappi::UpdateBitmaps()
{
    // Indexed by the TVari value, so the order must match the enum: Blue is 1, which gives "bl"
    // and "bd".
    static const char letters[] = {'r', 'b', 'g', 'y'};
    const QChar letter = QLatin1Char(letters[static_cast<int>(FVari)]);
    LoadBitmaps(QString(letter) + u'l', QString(letter) + u'd');
}

void TPeliNappi::Paint()
{
    DrawImage(FOnOff ? 1 : 0);
    TImage::Paint();
}

void TPeliNappi::updateAccessibleText()
{
    static const char* const names[] = {QT_TR_NOOP("Punainen nappi"), QT_TR_NOOP("Sininen nappi"),
                                        QT_TR_NOOP("Vihreä nappi"), QT_TR_NOOP("Keltainen nappi")};
    setAccessibleName(tr(names[static_cast<int>(FVari)]));
    setAccessibleDescription(FOnOff ? tr("palaa") : tr("sammunut"));
}
