// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/record_files.h"

#include "ansi_codec.h"
#include "high_score_table.h"
#include "support/program_run.h"
#include "support/tables.h"

#include <QLineEdit>
#include <QPushButton>

// Keeps its own copy of the three tables and compares it byte for byte with the files. Each
// confirmed record must be reported through confirm(), or differences() will find a mismatch.
// Modes index the arrays as mode - 1 without a check, so they must be 1 to 3.
RecordFiles::RecordFiles(const ProgramRun& run) : run_(run)
{
    for (auto& rows : rows_)
        rows = QList<QPair<QByteArray, int>>(10, {QByteArray(), 0});
}

QString RecordFiles::fileOf(int mode)
{
    static const QString names[] = {QStringLiteral("hiscrs.kvx"), QStringLiteral("himemo.kvx"),
                                    QStringLiteral("hitwis.kvx")};
    return names[mode - 1];
}

void RecordFiles::confirm(int mode, const QString& name, int score)
{
    auto& rows = rows_[mode - 1];
    if (score <= rows.last().second)
        return;
    int place = 0;
    // A tie goes above the older row: 20 into 30, 20, 10 gets place 1. The loop ends inside the
    // table because the last score is known to be lower.
    while (rows[place].second > score)
        ++place;
    rows.insert(place, {toAnsi(name), score});
    rows.removeLast();
}

void RecordFiles::saveByAnotherGame(int mode, const QString& name, int score)
{
    // A fresh table loaded from the file sees the records saved there so far.
    THiScore other(nullptr);
    other.SetFileName(run_.path(fileOf(mode)));
    other.LoadScores();
    if (score > other.LowestScore()) {
        other.BeginEntry(other.PlaceOf(score), score);
        other.EditNimi->setText(name);
        other.ButtonOKClick(other.ButtonOK);
    }
    // Called even for a score too low to save, since confirm() makes the same test itself.
    confirm(mode, name, score);
}

QString RecordFiles::differences() const
{
    for (int mode = 1; mode <= 3; ++mode) {
        const QByteArray expected = TableFile(rows_[mode - 1]);
        const QByteArray actual = run_.readFile(fileOf(mode));
        if (actual != expected)
            return QStringLiteral("%1 holds\n%2\ninstead of\n%3")
                .arg(fileOf(mode), QString::fromLatin1(actual), QString::fromLatin1(expected));
    }
    return QString();
}
