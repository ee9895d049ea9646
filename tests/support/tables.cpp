// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tables.h"

#include "ansi_codec.h"

// Builds table files from text lines, from name and score pairs, or from scores alone. The other
// two routes end in this overload, which encodes each line and adds CR LF; the row builders return
// lines it accepts.
QByteArray tableFile(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toAnsi(line) + "\r\n";
    return bytes;
}

QByteArray tableFile(const QList<QPair<QByteArray, int>>& rows)
{
    // Every byte of the code page reads as one character and back, so the names keep their bytes.
    QStringList lines;
    for (const auto& [name, score] : rows)
        lines << fromAnsi(name) + u'|' + QString::number(score);
    return tableFile(lines);
}

QByteArray tableOfScores(const QList<int>& scores)
{
    QList<QPair<QByteArray, int>> rows;
    // Names count from one: scores {90, 80} become p1|90 and p2|80.
    for (int i = 0; i < scores.size(); ++i)
        rows.append({"p" + QByteArray::number(i + 1), scores[i]});
    return tableFile(rows);
}

QStringList blankRows(int count)
{
    return QStringList(count, QStringLiteral(" |0"));
}

QStringList scoredRows(const QList<int>& scores)
{
    QStringList rows;
    // Letters follow the index, so names stay within A to Z for up to 26 scores.
    for (int k = 0; k < scores.size(); ++k)
        rows << QString(QChar(u'A' + k)) + "|" + QString::number(scores[k]);
    return rows;
}

QStringList standardRows()
{
    return scoredRows({90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
}
