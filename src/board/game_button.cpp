// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_button.h"

#include "accessible_control.h"
#include "bitmap_resources.h"
#include "image_list.h"

#include <QPainter>

TPeliNappi::TPeliNappi(QWidget* owner, TVari vari) : TImage(owner), FVari(vari), FImages(new TImageList(this))
{
    UpdateBitmaps();
    // To a screen reader a lamp is a button whose press is the click, lit or not.
    AccessibleControl::describe(this,
                                {QAccessible::Button,
                                 [this] {
                                     if (OnClick)
                                         OnClick(this);
                                 },
                                 [this] { return FOnOff; }});
    updateAccessibleName();
    setAccessibleDescription(tr("sammunut"));
}

void TPeliNappi::SetVari(TVari vari)
{
    if (vari == FVari)
        return;
    FVari = vari;
    UpdateBitmaps();
    updateAccessibleName();
}

void TPeliNappi::SetOnOff(bool on)
{
    // Only a change is news to a screen reader.
    if (on != FOnOff) {
        FOnOff = on;
        setAccessibleDescription(on ? tr("palaa") : tr("sammunut"));
        AccessibleControl::notifyOnChanged(this);
    }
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

void TPeliNappi::updateAccessibleName()
{
    static const char* const names[] = {QT_TR_NOOP("Punainen nappi"), QT_TR_NOOP("Sininen nappi"),
                                        QT_TR_NOOP("Vihreä nappi"), QT_TR_NOOP("Keltainen nappi")};
    setAccessibleName(tr(names[static_cast<int>(FVari)]));
}

QString TPeliNappi::litText(TVari vari)
{
    static const char* const texts[] = {QT_TR_NOOP("Punainen palaa"), QT_TR_NOOP("Sininen palaa"),
                                        QT_TR_NOOP("Vihreä palaa"), QT_TR_NOOP("Keltainen palaa")};
    return tr(texts[static_cast<int>(vari)]);
}
