// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_row.h"

#include "fonts.h"

#include <QLabel>

namespace {

// Builds a table row as a bevelled panel with two label cells side by side, the name left-aligned
// and the score centred, both styled by makeCell.
const QColor CellColor(0, 102, 204);

// A fixed-size cell: white text on blue, drawn as plain text (a name is never markup).
QLabel* makeCell(QWidget* parent, const QRect& geometry, Qt::Alignment alignment)
{
    auto* cell = new QLabel(parent);
    cell->setGeometry(geometry);
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(alignment | Qt::AlignTop);
    cell->setFont(defaultFont());
    // Without this the label would not paint the Window colour set below.
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, CellColor);
    palette.setColor(QPalette::WindowText, Qt::white);
    cell->setPalette(palette);
    return cell;
}

} // namespace

THC::THC(QWidget* owner) : TPanel(owner)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBevelInner(TBevelCut::bvLowered);
    resize(160, 17);
    // The cells sit edge to edge: 130 for the name plus 30 for the score make the row's width of
    // 160.
    FNimi = makeCell(clientArea(), QRect(0, 0, 130, 17), Qt::AlignLeft);
    FTulos = makeCell(clientArea(), QRect(130, 0, 30, 17), Qt::AlignHCenter);
}
