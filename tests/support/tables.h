// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Table files as the game writes them: ten "name|score" lines, each ended by CR LF.
QByteArray tableFile(const QList<QPair<QByteArray, int>>& rows);
// Ten rows with the given scores and names "p1" … "p10".
QByteArray tableOfScores(const QList<int>& scores);
