// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "image_control.h"

#include <cstdint>

class TImageList;

// The colour of a lamp; the order is the board's button index.
enum class TVari : std::uint8_t { Red = 0, Blue = 1, Green = 2, Yellow = 3 };

// One lamp of the board: a push button picture, lit or dark, in one of four colours.
class TPeliNappi : public TImage {
    Q_OBJECT

public:
    // The colour is stored before the pictures of that colour are loaded; the lamp takes
    // their size and starts dark.
    explicit TPeliNappi(QWidget* owner, TVari vari = TVari::Red);

    TVari Vari() const { return FVari; }
    // Another colour reloads the pictures and resizes the lamp to them; the same colour
    // changes nothing.
    void SetVari(TVari vari);
    bool OnOff() const { return FOnOff; }
    // Shows the new state before returning, even when it has not changed.
    void SetOnOff(bool on);

    void LoadBitmaps(const QString& litName, const QString& darkName);
    // Draws picture 0 (dark) or 1 (lit) onto the drawing surface.
    void DrawImage(int index);
    void UpdateBitmaps();

    // What a screen reader says as a lamp of that colour lights ("Vihreä palaa").
    static QString litText(TVari vari);

protected:
    void Paint() override;

private:
    // A screen reader's name for the lamp is its colour, its description the state.
    void updateAccessibleName();

    TVari FVari;
    bool FOnOff = false;
    TImageList* FImages;
};
