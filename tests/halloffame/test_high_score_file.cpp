// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_file.h"
#include "support/scratch_dir.h"
#include "support/table_lines.h"

#include <QTest>
#include <memory>

namespace {

// Checks how table files are split, read, ranked and written, using HighScoreFile's static
// functions alone. Test bytes go to a scratch file and come back through read as ten rows, which
// are then compared as name|score text or handed to lowestScore, placeOf and write. Scores stay
// text within the rows and become numbers just for comparing, which is why a malformed score can
// load without an error and fail later. Each test works in its own folder, made in init and
// removed in cleanup.
const QStringList Standard = standardRows();

QStringList linesOf(const HighScoreFile::Rows& rows)
{
    QStringList lines;
    // The separator is added to each row, so a line that had none, such as "no bar", compares as
    // "no bar|".
    for (const HighScoreEntry& row : rows)
        lines << row.name + "|" + row.score;
    return lines;
}

} // namespace

// The table file and its comparisons, without a window or an application object.
class TestHighScoreFile : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDir> dir;

    // The same relative name serves the write and the read, which relies on the scratch folder
    // being the current one.
    HighScoreFile::Rows read(const QByteArray& bytes) const
    {
        dir->write("t.kvx", bytes);
        return HighScoreFile::read("t.kvx");
    }

private slots:
    void init() { dir = std::make_unique<ScratchDir>(); }
    void cleanup() { dir.reset(); }

    void splitFields_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("count");
        QTest::newRow("name and score") << "Ann|57" << "|" << QStringList{"Ann", "57"} << 2;
        // One separator promises two fields, so the missing score comes back empty and the caller
        // can read both without checking.
        QTest::newRow("no separator") << "Ann 57" << "|" << QStringList{"Ann 57", ""} << 2;
        QTest::newRow("empty line") << "" << "|" << QStringList{"", ""} << 2;
        QTest::newRow("separator first") << "|57" << "|" << QStringList{"", "57"} << 2;
        QTest::newRow("separator last") << "Ann|" << "|" << QStringList{"Ann", ""} << 2;
        QTest::newRow("two separators") << "A|B|57" << "|" << QStringList{"A", "B", "57"} << 3;
        QTest::newRow("two in a row") << "A||57" << "|" << QStringList{"A", "", "57"} << 3;
        // An empty separator list falls back to the semicolon, and the promise then shrinks to a
        // single field, as the next row shows.
        QTest::newRow("no separators cuts at semicolons") << "a;b" << "" << QStringList{"a", "b"} << 2;
        QTest::newRow("no separators, nothing to cut") << "ab" << "" << QStringList{"ab"} << 1;
        // The first cut looks for the comma and the second for the semicolon; when the list is
        // used up it starts again, as with the two bars in A|B|57.
        QTest::newRow("separators in turn") << "a,b;c" << ",;" << QStringList{"a", "b", "c"} << 3;
        // No comma is found, so its slot stays blank, yet the semicolon still cuts: a, a blank and
        // c make three fields.
        QTest::newRow("a skipped slot shows after the next cut") << "a;c" << ",;" << QStringList{"a", "", "c"} << 3;
        // Two separators mean at least three fields, even when neither occurs in the text.
        QTest::newRow("padded to one past the separators") << "abc" << ",;" << QStringList{"abc", "", ""} << 3;
        // These two rows stand on either side of the limit of 501 fields: 500 cuts leave room for
        // "end", while 501 cuts fill the list and "end" is lost.
        QString cuts500, cuts501;
        for (int i = 0; i < 500; ++i)
            cuts500 += "x|";
        cuts501 = cuts500 + "x|";
        QTest::newRow("500 cuts and the rest") << cuts500 + "end" << "|" << QStringList(500, "x") + QStringList{"end"} << 501;
        QTest::newRow("501 cuts drop the rest") << cuts501 + "end" << "|" << QStringList(501, "x") << 501;
        // clang-format on
    }
    void splitFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, separators);
        QFETCH(QStringList, fields);
        QFETCH(int, count);
        // The list starts with something in it, so the comparison fails unless the function
        // replaces old content.
        QStringList got{"left over"};
        QCOMPARE(HighScoreFile::splitFields(text, separators, got), count);
        QCOMPARE(got, fields);
    }

    // Rows that the file does not fill are blank.
    void reads_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        const QByteArray ten = tableFile(Standard);
        QTest::newRow("ten lines") << ten << Standard;
        // The last two bytes are the final CR LF; a last line without them still counts.
        QTest::newRow("no final line end") << ten.chopped(2) << Standard;
        // The 0x1A byte ends the table as an end-of-file mark: four rows are read and the lines
        // behind it are ignored.
        QTest::newRow("ctrl-z after line 4") << tableFile(Standard.mid(0, 4)) + "\x1a" + tableFile(Standard.mid(4))
                                             << Standard.mid(0, 4) + blankRows(6);
        QTest::newRow("eleven lines") << ten + "K|1\r\n" << Standard;
        QTest::newRow("ten lines and an empty one") << ten + "\r\n" << Standard;
        QTest::newRow("empty file") << QByteArray() << blankRows(10);
        // Only CR LF ends a line, so all this is one line, and its cuts give the name A and the
        // score "30\nB".
        QTest::newRow("lines ended by lf alone") << QByteArray("A|30\nB|20\nC|10\n")
                                                 << QStringList{"A|30\nB"} + blankRows(9);
        // The first two fields are kept and the rest dropped: A|B|3 has the score B, and F||2 has
        // an empty one.
        QTest::newRow("line shapes") << QByteArray("Ann|57\r\nno bar\r\n\r\n|5\r\nEd|\r\nA|B|3\r\nF||2\r\n")
                                     << QStringList{"Ann|57", "no bar|", "|", "|5", "Ed|", "A|B", "F|"} + blankRows(3);
        // One byte stands for one letter: 0xC4 and 0xE4 are the capital and small a with dots,
        // which would not be valid UTF-8 here.
        QTest::newRow("single bytes") << QByteArray("\xC4\xE4nekoski|7\r\n")
                                      << QStringList{QString::fromUtf8("Äänekoski|7")} + blankRows(9);
        // clang-format on
    }
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QCOMPARE(linesOf(read(bytes)), rows);
    }

    void leadingZerosCompareAsNumbersAndSaveUnchanged()
    {
        QStringList lines = Standard;
        lines[9] = "J|007";
        const HighScoreFile::Rows rows = read(tableFile(lines));
        QCOMPARE(HighScoreFile::lowestScore(rows), 7);
        // 007 counts as 7, so 6 falls short, while 7 equals it and takes the tenth place.
        QCOMPARE(HighScoreFile::placeOf(rows, 6), 0);
        QCOMPARE(HighScoreFile::placeOf(rows, 7), 10);
        // Writing puts back the text as it was read; going through a number would turn 007 into 7.
        HighScoreFile::write("t.kvx", rows);
        QCOMPARE(dir->read("t.kvx"), tableFile(lines));
    }

    void placeOf_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");
        const QList<int> standard{90, 80, 70, 60, 50, 40, 30, 20, 10, 5};
        QTest::newRow("above all") << standard << 100 << 1;
        QTest::newRow("equal to the best") << standard << 90 << 1;
        // 55 is below 60 in row 4 and not below 50 in row 5, so it takes place 5.
        QTest::newRow("between") << standard << 55 << 5;
        QTest::newRow("equal scores: the newest ranks highest")
            << QList<int>{90, 80, 70, 70, 50, 40, 30, 20, 10, 5} << 70 << 3;
        QTest::newRow("equal to the tenth") << standard << 5 << 10;
        QTest::newRow("below the tenth") << standard << 4 << 0;
        // Zero equals the first row already, and an equal score ranks above the older one, hence
        // place 1 and not 10.
        QTest::newRow("empty table") << QList<int>(10, 0) << 0 << 1;
        // Below the tenth score there is no place, and 0 says so.
        QTest::newRow("negative below zero") << QList<int>(10, 0) << -1 << 0;
        // clang-format on
    }
    void placeOf()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, score);
        QFETCH(int, place);
        QCOMPARE(HighScoreFile::placeOf(read(tableFile(scoredRows(scores))), score), place);
    }

    void aScoreThatIsNoNumberFailsTheComparison_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("lowestScoreError");
        QTest::addColumn<QString>("placeOfError");
        QByteArray bad = tableFile(Standard);
        bad.replace("J|5", "J|abc");
        // 50 would stop at row 5 on the way down, yet the bad tenth score is reported: placeOf
        // looks at row 10 before it searches from the top.
        QTest::newRow("row 10") << bad << 50 << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value";
        QByteArray noBar = tableFile(Standard);
        noBar.replace("J|5", "J");
        // Without the separator the score is an empty text, which is no number either and is not
        // taken for zero.
        QTest::newRow("row 10 without a separator") << noBar << 50 << "'' is not a valid integer value"
                                                    << "'' is not a valid integer value";
        QByteArray row2 = tableFile(Standard);
        row2.replace("B|80", "B|x");
        // 95 beats row 1 at once, so the search ends before it meets the bad score in row 2; with
        // 85 it goes one row further and fails.
        QTest::newRow("row 2, not reached") << row2 << 95 << "" << "";
        QTest::newRow("row 2, reached") << row2 << 85 << "" << "'x' is not a valid integer value";
        // Row 10 is not filled by the file and still compares, so lowestScore succeeds; placeOf
        // then meets row 1, whose score runs on into the next line.
        QTest::newRow("lines ended by lf alone") << QByteArray("A|30\nB|20\n") << 5 << ""
                                                 << "'30\nB' is not a valid integer value";
        // clang-format on
    }
    void aScoreThatIsNoNumberFailsTheComparison()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, score);
        QFETCH(QString, lowestScoreError);
        QFETCH(QString, placeOfError);
        const HighScoreFile::Rows rows = read(bytes);
        // An expected text that is empty stands for a call that raises nothing.
        QCOMPARE(errorOf([&] { HighScoreFile::lowestScore(rows); }), lowestScoreError);
        QCOMPARE(errorOf([&] { HighScoreFile::placeOf(rows, score); }), placeOfError);
    }
};

// No application object is made, so these functions must not come to depend on one.
QTEST_APPLESS_MAIN(TestHighScoreFile)
#include "test_high_score_file.moc"
