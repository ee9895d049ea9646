// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/table_lines.h"

#include "ansi_codec.h"

// Builds score tables as text rows and, through toAnsi, as the bytes of a file. standardRows feeds
// ten scores to scoredRows, whose letters count up from A, so index 9 becomes J.
QByteArray tableFile(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toAnsi(line) + "\r\n";
    return bytes;
}

QStringList blankRows(int count)
{
    return QStringList(count, QStringLiteral(" |0"));
}

QStringList scoredRows(const QList<int>& scores)
{
    QStringList rows;
    for (int k = 0; k < scores.size(); ++k)
        rows << QString(QChar(u'A' + k)) + "|" + QString::number(scores[k]);
    return rows;
}

QStringList standardRows()
{
    return scoredRows({90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
}
