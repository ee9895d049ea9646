// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel.h"

class QLabel;

// One row of the hall of fame: the name and the score, held only as the texts of two labels.
class THC : public TPanel {
    Q_OBJECT

public:
    explicit THC(QWidget* owner);

    QLabel* FNimi; // the player's name
    QLabel* FTulos; // the score, the text of a decimal integer
};
