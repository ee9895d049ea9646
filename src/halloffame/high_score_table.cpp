// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_table.h"

#include "click_binding.h"
#include "exception.h"
#include "handler_boundary.h"
#include "high_score_row.h"
#include "integer_text.h"
#include "name_validator.h"
#include "text_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>

namespace {

const QString Separator = QStringLiteral("|");
constexpr int EntryHeight = 21;

} // namespace

THiScore::THiScore(QWidget* owner) : TPanel(owner)
{
    resize(225, 250);
    SetBevelOuter(TBevelCut::bvLowered);

    for (int k = 0; k < RowCount; ++k) {
        THC* row = new THC(clientArea());
        row->move(20, 40 + 20 * k);
        row->FNimi->setText(QStringLiteral(" "));
        row->FTulos->setText(QStringLiteral("0"));
        rows_[k] = row;
    }

    describeRows();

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
    return StrToInt(row(RowCount)->FTulos->text());
}

int THiScore::PlaceOf(int Score) const
{
    if (Score < LowestScore())
        return 0;
    for (int k = 1; k < RowCount; ++k)
        if (StrToInt(row(k)->FTulos->text()) <= Score)
            return k;
    return RowCount;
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
    // against the file as it is now, and let nobody write it in between.
    QLockFile lock(fileName_ + QStringLiteral(".lock"));
    // A folder that cannot take the lock file is left to the save, which tells why.
    if (!lock.tryLock(lockWaitMs_) && lock.error() == QLockFile::LockFailedError)
        throw EInOutError(
            tr("Tiedosto %1 on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.").arg(fileName_));
    LoadScores();
    const int score = pendingScore_;
    closeEntry();
    if (score <= LowestScore())
        return;
    InsertScore(PlaceOf(score), score);
    SaveScores();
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
    TextFile file(fileName_);
    file.Reset();
    QStringList fields;
    int k = 0;
    for (; k < RowCount && !file.Eof(); ++k) {
        SplitFields(file.ReadLn(), Separator, fields);
        rows_[k]->FNimi->setText(fields.at(0));
        rows_[k]->FTulos->setText(fields.at(1));
    }
    for (; k < RowCount; ++k) {
        rows_[k]->FNimi->setText(QStringLiteral(" "));
        rows_[k]->FTulos->setText(QStringLiteral("0"));
    }
    describeRows();
    file.Close();
}

void THiScore::SaveScores()
{
    TextFile file(fileName_);
    file.Rewrite();
    for (const THC* row : rows_)
        file.WriteLn(row->FNimi->text() + Separator + row->FTulos->text());
    file.Close();
}

// The current separator is the i-th character of Separators, or the last one once they run
// out (";" when there are none). Each pass cuts Rest at the first occurrence of it; a slot
// whose separator does not occur is skipped and later shows as an empty field after the next
// cut. The first pass past the separators that finds nothing ends the cutting with the rest
// as the last field, padded with empty fields to one more than the number of separators.
// After 501 passes the cutting stops and the rest is dropped.
int THiScore::SplitFields(const QString& Text, const QString& Separators, QStringList& Fields)
{
    constexpr int MaxCuts = 501;
    Fields.clear();
    const qsizetype L = Separators.size();
    QString Rest = Text;
    qsizetype K = 0;
    QChar c = u';';
    for (qsizetype i = 0; i < MaxCuts; ++i) {
        if (i < L)
            c = Separators.at(i);
        const qsizetype at = Rest.indexOf(c);
        if (at >= 0) {
            Fields.append(Rest.left(at));
            for (qsizetype skipped = K; skipped < i; ++skipped)
                Fields.append(QString());
            K = i + 1;
            Rest.remove(0, at + 1);
        } else if (i >= L) {
            Fields.append(Rest);
            while (Fields.size() <= L)
                Fields.append(QString());
            return int(Fields.size());
        }
    }
    return MaxCuts;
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
