// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness of the hall-of-fame file reader: arbitrary bytes as a table file, read,
// compared with, written and read again, and as text for the field cutter and the integer
// conversion. Every outcome is checked against the file format's rules; anything but a
// clean result or one of the platform's errors aborts.

#include "ansi_codec.h"
#include "exception.h"
#include "high_score_file.h"
#include "integer_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

QString TableName; // in a scratch folder of its own

using Row = HighScoreEntry;

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "table reader fault: %s %s\n", what, qPrintable(detail.left(200)));
    std::abort();
}

void require(bool ok, const char* what, const QString& detail = QString())
{
    if (!ok)
        fail(what, detail);
}

// The file format's rules for reading, written out plainly: a line ends at CR, an LF right
// after it belongs to the line end, Ctrl-Z ends the file, the last line needs no end; the
// name runs to the first "|", the score from there to the next one. Only ten lines count.
QList<Row> expectedRows(const QByteArray& bytes)
{
    QList<Row> rows;
    qsizetype at = 0;
    const qsizetype end = bytes.indexOf('\x1a') < 0 ? bytes.size() : bytes.indexOf('\x1a');
    while (at < end && rows.size() < HighScoreFile::RowCount) {
        qsizetype cr = bytes.indexOf('\r', at);
        if (cr < 0 || cr > end)
            cr = end;
        const QByteArray line = bytes.mid(at, cr - at);
        at = cr + 1;
        if (at < end && bytes.at(at) == '\n')
            ++at;
        const QList<QByteArray> fields = line.split('|');
        rows.append({fromAnsi(fields.at(0)), fields.size() > 1 ? fromAnsi(fields.at(1)) : QString()});
    }
    while (rows.size() < HighScoreFile::RowCount)
        rows.append({QStringLiteral(" "), QStringLiteral("0")});
    return rows;
}

// A decimal integer with an optional sign after leading blanks, within 32 bits.
std::optional<int> expectedInteger(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("\\A *([+-]?)([0-9]+)\\z"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(2);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > 10)
        return std::nullopt;
    const qint64 value = (m.captured(1) == QStringLiteral("-") ? -1 : 1) * digits.toLongLong();
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

std::optional<int> convert(const QString& text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError& e) {
        require(e.Message() == QStringLiteral("'%1' is not a valid integer value").arg(text), "conversion message",
                e.Message());
        return std::nullopt;
    }
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    require(file.open(QIODevice::ReadOnly), "cannot read back", name);
    return file.readAll();
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "cannot write the input", name);
}

// PlaceOf as the table defines it: 0 below row 10, otherwise the first row whose score is
// at most the given one; a row's score text that is not a number fails the comparison.
void checkPlaceOf(const HighScoreFile::Rows& read, const QList<Row>& rows, int score)
{
    std::optional<int> place;
    try {
        place = HighScoreFile::placeOf(read, score);
    } catch (const EConvertError&) {
    }
    std::optional<int> expected;
    if (const auto lowest = expectedInteger(rows.at(9).score)) {
        expected = 0;
        if (score >= *lowest) {
            for (int k = 1; k <= HighScoreFile::RowCount; ++k) {
                const auto s = k == HighScoreFile::RowCount ? lowest : expectedInteger(rows.at(k - 1).score);
                if (!s) {
                    expected.reset();
                    break;
                }
                if (*s <= score) {
                    expected = k;
                    break;
                }
            }
        }
    }
    require(place == expected, "PlaceOf", QString::number(score));
}

void checkTable(const QByteArray& bytes)
{
    writeFile(TableName, bytes);
    const HighScoreFile::Rows read = HighScoreFile::read(TableName);
    require(readFile(TableName) == bytes, "reading changed the file");
    const QList<Row> rows(read.cbegin(), read.cend());
    require(rows == expectedRows(bytes), "rows differ from the file's lines");

    const std::optional<int> lowest = expectedInteger(rows.at(9).score);
    std::optional<int> got;
    try {
        got = HighScoreFile::lowestScore(read);
    } catch (const EConvertError&) {
    }
    require(got == lowest, "lowestScore", rows.at(9).score);
    for (int score : {INT_MIN, -1, 0, 1, 57, INT_MAX})
        checkPlaceOf(read, rows, score);
    if (lowest) {
        checkPlaceOf(read, rows, *lowest);
        if (*lowest > INT_MIN)
            checkPlaceOf(read, rows, *lowest - 1);
    }

    // What was read writes as ten complete lines and reads back the same.
    HighScoreFile::write(TableName, read);
    QByteArray saved;
    for (const Row& row : rows)
        saved += toAnsi(row.name) + '|' + toAnsi(row.score) + "\r\n";
    require(readFile(TableName) == saved, "saved file");
    require(HighScoreFile::read(TableName) == read, "rows after writing and reading again");
}

void checkText(const QByteArray& bytes)
{
    const QString text = fromAnsi(bytes);
    require(toAnsi(text) == bytes, "code page round trip");

    // The cutter with up to three separators taken from the input's first bytes.
    const qsizetype separatorCount = bytes.isEmpty() ? 0 : uchar(bytes.at(0)) % 4;
    const QString separators = text.mid(1, separatorCount);
    const QString rest = text.mid(1 + separators.size());
    QStringList fields;
    const int n = HighScoreFile::splitFields(rest, separators, fields);
    require(n == fields.size() || n == 501, "SplitFields count");
    require(fields.size() > separators.size() || n == 501, "SplitFields pads to one more than the separators");
    if (separators.size() == 1) {
        // Every cut from left to right, at most 501; a text without one gets an empty score.
        QStringList expected = rest.split(separators.at(0));
        if (expected.size() == 1)
            expected.append(QString());
        require(fields == expected.mid(0, 501), "SplitFields with one separator");
    }

    const QString firstLine = text.left(text.indexOf(u'\r'));
    require(convert(firstLine) == expectedInteger(firstLine), "StrToInt", firstLine);
}

std::unique_ptr<QTemporaryDir> folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = std::make_unique<QTemporaryDir>();
    require(folder->isValid(), "no scratch folder");
    TableName = folder->filePath(QStringLiteral("t.kvx"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        checkTable(bytes);
        checkText(bytes);
    } catch (const Exception& e) {
        // Every file here exists and may be written: no file error has a reason to occur.
        fail("unexpected platform error", e.Message());
    }
    return 0;
}
