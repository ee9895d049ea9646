// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_top_ten.h"

#include "accessible_control.h"
#include "bitmap_resources.h"
#include "deferred_creation.h"
#include "dialog_frame.h"
#include "focus_cue.h"
#include "fonts.h"
#include "game_mode.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "image_control.h"
#include "key_guard.h"
#include "system_colors.h"
#include "typed_character.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const ReversedProperty = "sparvikFocusCue";

} // namespace

TFormTopTen::TFormTopTen(QWidget* parent) : QDialog(parent, DialogFrame::FixedFlags)
{
    setWindowTitle(QStringLiteral("Sparvik Top 10"));
    setFixedSize(243, 318);
    setFont(defaultFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colors::clWhite);
    setPalette(palette);
    // A missing picture is an error of the window's creation, so it is looked up now.
    const BitmapResource hall(QStringLiteral("HALLOFFAME"));
    DeferredCreation::later([this, hall] { createControls(hall); });
}

void TFormTopTen::createControls(const BitmapResource& hall)
{
    ImageHall = new TImage(this);
    ImageHall->move(8, 8);
    ImageHall->SetAutoSize(true);
    ImageHall->SetTransparent(true);
    ImageHall->SetPicture(hall);
    ImageHall->setAccessibleName(QStringLiteral("Hall of Fame"));

    HC = new THiScore(this);
    HC->setGeometry(13, 53, 218, 253);
    HC->SetBevelInner(TPanel::TBevelCut::bvRaised);
    HC->SetBevelOuter(TPanel::TBevelCut::bvLowered);
    HC->SetColor(Colors::clNavy);
    HC->SetFileName(gameModeInfo(GameMode::Speedy).tableFile);
    new KeyGuard(this);
    // The rows are read as a list, one Tab stop each, never taken by a click.
    for (int k = 1; k <= THiScore::RowCount; ++k) {
        HC->row(k)->setFocusPolicy(Qt::TabFocus);
        HC->row(k)->installEventFilter(this);
        AccessibleControl::describe(HC->row(k), {.role = QAccessible::ListItem});
    }

    QLabel** const numbers[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                                &Label6, &Label7, &Label8, &Label9, &Label10};
    QPalette numberPalette = palette();
    numberPalette.setColor(QPalette::Window, Colors::clNavy);
    numberPalette.setColor(QPalette::WindowText, Colors::clWhite);
    for (int k = 1; k <= THiScore::RowCount; ++k) {
        QLabel* label = new QLabel(QStringLiteral("%1.").arg(k), HC->clientArea());
        label->setFont(defaultFont());
        label->setAutoFillBackground(true);
        label->setPalette(numberPalette);
        // Sized to its text, as an auto-sized label is.
        label->move(k < 10 ? QPoint(8, 42 + 20 * (k - 1)) : QPoint(3, 222));
        label->resize(QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text()));
        *numbers[k - 1] = label;
    }
}

void TFormTopTen::Prepare(int Score)
{
    HC->LoadScores();
    if (Score == -1)
        return;
    const int place = HC->PlaceOf(Score);
    if (place == 0)
        return;
    HC->BeginEntry(place, Score);
    HC->EditNimi->setAccessibleDescription(tr("Ennätys: sija %1, pisteet %2").arg(place).arg(Score));
}

void TFormTopTen::FormKeyPress(QObject*, QChar&)
{
    close();
}

void TFormTopTen::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && HC->ButtonOK->isVisible()) {
        QDialog::keyPressEvent(event); // presses the default button
        return;
    }
    // Keys the name field or the OK button passed on (Esc among them) never close the
    // window, nor do keys without a character (command chords among them). A hidden control may
    // still be remembered as the focus (after an error box), but the window has the keys.
    const QWidget* focus = focusWidget();
    const bool windowHasFocus = !focus || focus == this || !focus->isVisible() || qobject_cast<const THC*>(focus);
    std::optional<QChar> key = typedCharacter(*event);
    if (!windowHasFocus || !key) {
        event->ignore();
        return;
    }
    FormKeyPress(this, *key);
}

bool TFormTopTen::eventFilter(QObject* watched, QEvent* event)
{
    // A row's cells cover it, so its focus cue is the row in reverse: blue on white.
    const bool in = event->type() == QEvent::FocusIn;
    if ((in || event->type() == QEvent::FocusOut) && qobject_cast<THC*>(watched)) {
        auto* row = static_cast<THC*>(watched);
        const bool reversed = row->property(ReversedProperty).toBool();
        if (reversed != (in && FocusCue::shownIn(row))) {
            for (QLabel* cell : {row->FNimi, row->FTulos}) {
                QPalette palette = cell->palette();
                const QColor face = palette.color(QPalette::Window);
                palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
                palette.setColor(QPalette::WindowText, face);
                cell->setPalette(palette);
            }
            row->setProperty(ReversedProperty, !reversed);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormTopTen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (HC->EditNimi->isVisible())
        HC->EditNimi->setFocus(Qt::ActiveWindowFocusReason);
    else
        setFocus(Qt::ActiveWindowFocusReason);
}
