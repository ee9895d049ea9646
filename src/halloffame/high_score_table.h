// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "high_score_file.h"
#include "panel.h"

#include <QString>
#include <QStringList>
#include <array>

class QLineEdit;
class QPushButton;
class THC;

// The hall of fame of one game mode on the screen: ten rows, best first, kept in the table
// file of HighScoreFile. Scores live only in the row labels and are converted at every
// comparison. The name entry for a new record is the name field and the OK button above
// the rows.
class THiScore : public TPanel {
    Q_OBJECT

public:
    static constexpr int RowCount = HighScoreFile::RowCount;

    explicit THiScore(QWidget* owner);

    QPushButton* ButtonOK; // confirms the entry; the window's default button
    QLineEdit* EditNimi; // the name of the entry; keeps the last name typed

    // Only stores the name; the next LoadScores reads that file. Another name closes an
    // open entry and spends it, so that its score cannot land in another mode's table.
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName);

    // Row 10's score; raises EConvertError when its text is not a number.
    int LowestScore() const;
    // The place (1 to 10) that Score would take, above equal scores; 0 below row 10.
    int PlaceOf(int Score) const;
    // Opens the name entry for that place (1 to 10) and score.
    void BeginEntry(int Place, int Score);
    // Completes the entry, once: under the table's lock (TableLock), re-reads the file,
    // inserts the pending score at the place it takes there (nothing when it no longer beats
    // row 10), saves and closes the entry. A file deleted meanwhile is made afresh with the
    // record. A lock not had, a file that cannot be read, a score in it that is no number and
    // a save that fails raise their error, show the rows as the file holds them and leave the
    // entry open with its name and the file as it was.
    void ButtonOKClick(QObject* Sender);
    // How long a confirmation waits for another game to finish saving this table.
    void setLockWait(int ms) { lockWaitMs_ = ms; }
    // Puts the name field's text and Score into row Place, moving the rows below down.
    void InsertScore(int Place, int Score);
    // Reads the file into the rows; rows past the end of a shorter file become " " and "0",
    // lines past the tenth are ignored. A file that cannot be read leaves the rows as they were.
    void LoadScores();
    // Writes the ten rows to the file; a failed save leaves the file as it was.
    void SaveScores();

    // HighScoreFile::splitFields.
    static int SplitFields(const QString& Text, const QString& Separators, QStringList& Fields);

    int PendingPlace() const { return pendingPlace_; }
    int PendingScore() const { return pendingScore_; }

    // Row 1 (the top place) to RowCount.
    THC* row(int place) const { return rows_.at(place - 1); }

private:
    HighScoreFile::Rows shownRows() const;
    void showRows(const HighScoreFile::Rows& rows);
    void closeEntry();
    // A screen reader reads each row as one line: place, name and score ("1. Ann 57").
    void describeRows();

    std::array<THC*, RowCount> rows_{};
    QString fileName_ = QStringLiteral("hiscores.txt");
    int pendingPlace_ = 0;
    int pendingScore_ = 0;
    int lockWaitMs_ = 3000;
};
