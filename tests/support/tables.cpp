// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tables.h"

QByteArray tableFile(const QList<QPair<QByteArray, int>>& rows)
{
    QByteArray bytes;
    for (const auto& [name, score] : rows)
        bytes += name + '|' + QByteArray::number(score) + "\r\n";
    return bytes;
}

QByteArray tableOfScores(const QList<int>& scores)
{
    QList<QPair<QByteArray, int>> rows;
    for (int i = 0; i < scores.size(); ++i)
        rows.append({"p" + QByteArray::number(i + 1), scores[i]});
    return tableFile(rows);
}
