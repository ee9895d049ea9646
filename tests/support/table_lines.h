// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exception.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Tables as lines "name|score", for the tests of the table's file and of its window.

// A table file of these lines, each ended by CR LF, in the file's code page.
QByteArray tableFile(const QStringList& lines);
// Rows of a fresh table: name " ", score 0.
QStringList blankRows(int count);
// Rows with these scores, named A, B, C, ... from the top.
QStringList scoredRows(const QList<int>& scores);
// Ten rows from 90 down to 5, named A to J.
QStringList standardRows();

// The message of the platform's error that call raises; empty when it raises none.
template <typename Call> QString errorOf(Call call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}
