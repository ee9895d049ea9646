// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

// One place of a table as its file holds it: the name and the score, both as text.
struct HighScoreEntry {
    QString name;
    QString score;
    bool operator==(const HighScoreEntry&) const = default;
};

// A hall-of-fame table file and the comparisons made against it, apart from any window.
//
// The file is Windows-1252 text of ten lines "name|score", best first, each ended by CR LF
// as written. As read: a line ends at CR (an LF right after it belongs to the line end),
// Ctrl-Z ends the file, the last line needs no end; the name runs to the first "|", the
// score to the next. Scores stay text; every comparison converts them at that moment.
namespace HighScoreFile {

constexpr int RowCount = 10;
using Rows = std::array<HighScoreEntry, RowCount>;

// Ten rows of name " " and score "0", as a fresh table shows them.
Rows blankRows();
// The file's rows; rows past the end of a shorter file are blank, lines past the tenth
// are ignored. Raises EInOutError when the file cannot be read.
Rows read(const QString& fileName);
// Replaces the file by the ten rows, atomically. Raises EInOutError.
void write(const QString& fileName, const Rows& rows);
// Whether nothing stands under the name (not even a link) in a folder that is there: a
// table deleted while the game ran, which a save makes afresh.
bool isMissing(const QString& fileName);

// Row 10's score; raises EConvertError when its text is not a number.
int lowestScore(const Rows& rows);
// The place (1 to 10) that score would take, above equal scores; 0 below row 10. Rows are
// converted in the order row 10, then row 1 down, until the place is found.
int placeOf(const Rows& rows, int score);

// Cuts text at the characters of separators into fields and returns their number; see the
// source for the exact rules. With one separator: every cut from left to right, at least
// two fields, at most 501 cuts.
int splitFields(const QString& text, const QString& separators, QStringList& fields);

} // namespace HighScoreFile
