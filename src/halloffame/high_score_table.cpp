// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_table.h"

#include "click_binding.h"
#include "high_score_row.h"
#include "integer_text.h"
#include "name_validator.h"
#include "table_lock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int EntryHeight = 21;

} // namespace

THiScore::THiScore(QWidget* owner) : TPanel(owner)
{
    resize(225, 250);
    SetBevelOuter(TBevelCut::bvLowered);

    for (int k = 0; k < RowCount; ++k) {
        THC* row = new THC(clientArea());
        row->move(20, 40 + 20 * k);
        rows_[k] = row;
    }
    showRows(HighScoreFile::blankRows());

    EditNimi = new QLineEdit(clientArea());
    EditNimi->setAccessibleName(tr("Nimi"));
    EditNimi->setGeometry(20, 10, 140, EntryHeight);
    EditNimi->setValidator(new NameValidator(EditNimi));
    EditNimi->hide();

    ButtonOK = new QPushButton(QStringLiteral("OK"), clientArea());
    ButtonOK->setGeometry(EditNimi->x() + EditNimi->width() + 10, 10, 40, EditNimi->height());
    ButtonOK->setDefault(true);
    ButtonOK->hide();
    bindClick(ButtonOK, [this] { ButtonOKClick(ButtonOK); });
}

void THiScore::SetFileName(const QString& fileName)
{
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    closeEntry();
}

int THiScore::LowestScore() const
{
    return HighScoreFile::lowestScore(shownRows());
}

int THiScore::PlaceOf(int Score) const
{
    return HighScoreFile::placeOf(shownRows(), Score);
}

void THiScore::BeginEntry(int Place, int Score)
{
    pendingPlace_ = Place;
    pendingScore_ = Score;
    EditNimi->show();
    ButtonOK->show();
}

void THiScore::ButtonOKClick(QObject*)
{
    if (pendingPlace_ == 0)
        return;
    // Another running game may have saved this table since it was shown: place the record
    // against the file as it is now, and let nobody write it in between. A table deleted
    // meanwhile is made afresh, as a first save makes it.
    const TableLock lock(fileName_, lockWaitMs_);
    if (HighScoreFile::isMissing(fileName_))
        showRows(HighScoreFile::blankRows());
    else
        LoadScores();
    // A damaged score fails the comparison before anything changes, so the entry stays open.
    const int score = pendingScore_;
    const int place = score > LowestScore() ? PlaceOf(score) : 0;
    if (place == 0) {
        closeEntry();
        return;
    }
    // The entry closes only once the record is stored: a save that fails shows the table as
    // the file holds it, and the same entry can be confirmed again.
    const HighScoreFile::Rows stored = shownRows();
    InsertScore(place, score);
    try {
        SaveScores();
    } catch (...) {
        showRows(stored);
        throw;
    }
    closeEntry();
}

void THiScore::InsertScore(int Place, int Score)
{
    THC* const target = row(Place);
    for (int k = RowCount - 1; k >= Place; --k) {
        row(k + 1)->FNimi->setText(row(k)->FNimi->text());
        row(k + 1)->FTulos->setText(row(k)->FTulos->text());
    }
    target->FNimi->setText(EditNimi->text());
    target->FTulos->setText(IntToStr(Score));
    describeRows();
}

void THiScore::LoadScores()
{
    showRows(HighScoreFile::read(fileName_));
}

void THiScore::SaveScores()
{
    HighScoreFile::write(fileName_, shownRows());
}

int THiScore::SplitFields(const QString& Text, const QString& Separators, QStringList& Fields)
{
    return HighScoreFile::splitFields(Text, Separators, Fields);
}

HighScoreFile::Rows THiScore::shownRows() const
{
    HighScoreFile::Rows rows;
    for (int k = 0; k < RowCount; ++k)
        rows[k] = {rows_[k]->FNimi->text(), rows_[k]->FTulos->text()};
    return rows;
}

void THiScore::showRows(const HighScoreFile::Rows& rows)
{
    for (int k = 0; k < RowCount; ++k) {
        rows_[k]->FNimi->setText(rows[k].name);
        rows_[k]->FTulos->setText(rows[k].score);
    }
    describeRows();
}

void THiScore::describeRows()
{
    for (int k = 1; k <= RowCount; ++k)
        row(k)->setAccessibleName(
            QStringLiteral("%1. %2 %3").arg(k).arg(row(k)->FNimi->text(), row(k)->FTulos->text()).simplified());
}

void THiScore::closeEntry()
{
    pendingPlace_ = 0;
    pendingScore_ = 0;
    // The keyboard goes back to the window, never to a hidden control that would take Enter
    // or the space as another confirmation.
    const bool entryHadFocus = EditNimi->hasFocus() || ButtonOK->hasFocus();
    EditNimi->hide();
    ButtonOK->hide();
    if (entryHadFocus)
        window()->setFocus(Qt::OtherFocusReason);
}
