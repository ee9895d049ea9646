// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

// Table files as the game writes them: "name|score" lines, each ended by CR LF, in the
// file's code page.

// A table file of these lines.
QByteArray tableFile(const QStringList& lines);
// The same from names (as the file's bytes) and scores.
QByteArray tableFile(const QList<QPair<QByteArray, int>>& rows);
// Rows with the given scores and names "p1" … "p10".
QByteArray tableOfScores(const QList<int>& scores);

// Rows of a fresh table: name " ", score 0.
QStringList blankRows(int count);
// Rows with these scores, named A, B, C, ... from the top.
QStringList scoredRows(const QList<int>& scores);
// Ten rows from 90 down to 5, named A to J.
QStringList standardRows();
