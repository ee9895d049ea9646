// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_file.h"

#include "integer_text.h"
#include "staged_file.h"
#include "text_file.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace {

const QString Separator = QStringLiteral("|");

} // namespace

namespace HighScoreFile {

Rows blankRows()
{
    Rows rows;
    rows.fill({QStringLiteral(" "), QStringLiteral("0")});
    return rows;
}

Rows read(const QString& fileName)
{
    TextFile file(fileName);
    file.Reset();
    Rows rows = blankRows();
    QStringList fields;
    for (int k = 0; k < RowCount && !file.Eof(); ++k) {
        splitFields(file.ReadLn(), Separator, fields);
        rows[k] = {fields.at(0), fields.at(1)};
    }
    file.Close();
    return rows;
}

void write(const QString& fileName, const Rows& rows)
{
    TextFile file(fileName);
    file.Rewrite();
    for (const HighScoreEntry& row : rows)
        file.WriteLn(row.name + Separator + row.score);
    file.Close();
}

bool isMissing(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st = {};
    if (::lstat(path.constData(), &st) == 0 || errno != ENOENT)
        return false;
    // A folder deleted under the game still answers to its name while it is the working
    // folder; nothing can be made in it.
    return ::stat(folderOf(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_nlink > 0;
}

int lowestScore(const Rows& rows)
{
    return StrToInt(rows.back().score);
}

int placeOf(const Rows& rows, int score)
{
    if (score < lowestScore(rows))
        return 0;
    for (int k = 1; k < RowCount; ++k)
        if (StrToInt(rows[k - 1].score) <= score)
            return k;
    return RowCount;
}

// The current separator is the i-th character of separators, or the last one once they run
// out (";" when there are none). Each pass cuts rest at the first occurrence of it; a slot
// whose separator does not occur is skipped and later shows as an empty field after the next
// cut. The first pass past the separators that finds nothing ends the cutting with the rest
// as the last field, padded with empty fields to one more than the number of separators.
// After 501 passes the cutting stops and the rest is dropped.
int splitFields(const QString& text, const QString& separators, QStringList& fields)
{
    constexpr int MaxCuts = 501;
    fields.clear();
    const qsizetype count = separators.size();
    QString rest = text;
    qsizetype nextSlot = 0;
    QChar c = u';';
    for (qsizetype i = 0; i < MaxCuts; ++i) {
        if (i < count)
            c = separators.at(i);
        const qsizetype at = rest.indexOf(c);
        if (at >= 0) {
            fields.append(rest.left(at));
            for (qsizetype skipped = nextSlot; skipped < i; ++skipped)
                fields.append(QString());
            nextSlot = i + 1;
            rest.remove(0, at + 1);
        } else if (i >= count) {
            fields.append(rest);
            while (fields.size() <= count)
                fields.append(QString());
            return int(fields.size());
        }
    }
    return MaxCuts;
}

} // namespace HighScoreFile
