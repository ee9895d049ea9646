// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"
#include "support/test_main.h"
#include "text_file.h"

#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks text files against real ones on disk: how bytes split into lines, what a write leaves
// behind and which message each failure raises. Small helpers do a whole read or write, opening,
// looping and closing, and another turns a raised error into its message. Tests work in a scratch
// directory of their own and use names relative to it. A file must be opened by Reset or Rewrite
// before use, and written lines reach their name only through Close.
QStringList readLines(const QString& name)
{
    TextFile file(name);
    file.Reset();
    QStringList lines;
    while (!file.Eof())
        lines << file.ReadLn();
    file.Close();
    return lines;
}

// Close is the step that puts the new contents in place; a file dropped without it leaves the old
// one standing.
void writeLines(const QString& name, const QStringList& lines)
{
    TextFile file(name);
    file.Rewrite();
    for (const QString& line : lines)
        file.WriteLn(line);
    file.Close();
}

// The message of the EInOutError that the call raises, or "" when it raises none.
template <typename Call> QString ioError(Call call)
{
    // Just this one type is caught. Another exception passes through to the caller and is not
    // mistaken for a file error.
    try {
        call();
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cr lf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        // CR is what ends a line; an LF directly after it belongs to the same line end.
        QTest::newRow("cr alone ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
        // The first CR ends "a", the second ends an empty line together with its LF, and "b" ends
        // with the file.
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("lf alone is a character") << QByteArray("a\nb\nc\n") << QStringList{"a\nb\nc\n"};
        // The LF is an ordinary character here and stays in the first line; the CR after it ends
        // that line.
        QTest::newRow("lf cr") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
        // Ctrl-Z ends the file, so "c" is never read. The literal is split because a hex escape
        // takes all hex digits that follow, and "c" is one.
        QTest::newRow("ctrl-z after a line") << QByteArray("a\r\nb\r\n\x1a" "c\r\n") << QStringList{"a", "b"};
        // Text before the Ctrl-Z still counts as a line, though no line end closes it.
        QTest::newRow("ctrl-z inside a line") << QByteArray("ab\x1a" "cd\r\n") << QStringList{"ab"};
        QTest::newRow("ctrl-z first") << QByteArray("\x1a" "a\r\n") << QStringList{};
        // One byte is one character: C4 is Ä and E4 is ä, where UTF-8 would use two bytes for
        // either.
        QTest::newRow("single bytes") << QByteArray("\xC4\xE4nekoski|7\r\n")
                                      << QStringList{QString::fromUtf8("Äänekoski|7")};
        // Lines across the reading buffer's edges, the CR LF split between two reads.
        const QByteArray big(4095, 'x');
        // After 4095 characters the CR is at offset 4095 and the LF at 4096, on either side of a
        // 4096-byte boundary. If the LF were not joined to its CR, the last line would begin with
        // it.
        QTest::newRow("cr lf across a buffer edge") << big + "\r\ny" << QStringList{QString(big), "y"};
        QTest::newRow("long line") << QByteArray(10000, 'z') + "\r\n" << QStringList{QString(10000, u'z')};
        // clang-format on
    }
    void readsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        ScratchDir dir;
        dir.write("t.txt", bytes);
        QCOMPARE(readLines("t.txt"), lines);
    }

    // A file longer than the cap ends after its last line end within it.
    void aFileLongerThanTheCapEndsAtItsLastLineEndWithinIt_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("tail"); // ends at the cap, then one byte past it
        QTest::addColumn<QStringList>("lines");
        // The six bytes of the tail finish exactly at the cap. "b" has its line end within it and
        // is kept; "ccc" has none and is dropped.
        QTest::newRow("a line across the cap") << QByteArray("b\r\nccc") << QStringList{"a", "b"};
        // The CR is the last byte within the cap and its LF the first one past it. CR alone ends a
        // line, so "b" is still complete.
        QTest::newRow("cr lf split by the cap") << QByteArray("b\r") << QStringList{"a", "b"};
        // An empty tail asks for a cap's length of "a" with no line end, of which nothing may be
        // returned.
        QTest::newRow("no line end at all") << QByteArray() << QStringList{};
        // clang-format on
    }
    void aFileLongerThanTheCapEndsAtItsLastLineEndWithinIt()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QStringList, lines);
        ScratchDir dir;
        QByteArray bytes = tail.isEmpty() ? QByteArray(TextFile::ReadCap, 'a') : "a\r\n";
        // LF is a plain character to the reader, so this filler makes the second line long without
        // ending it. With the empty tail the bytes already fill the cap and the filler has length
        // 0.
        bytes += QByteArray(TextFile::ReadCap - bytes.size() - tail.size(), '\n') + tail;
        // One more byte makes the file longer than the cap.
        dir.write("t.txt", bytes + "\n");
        // The rows leave out the filler, so it is put before "b": the cap less 3 for the first
        // line and less the tail, which for a six-byte tail is the cap less 9.
        QStringList expected = lines;
        if (!tail.isEmpty())
            expected[1].prepend(QString(TextFile::ReadCap - 3 - tail.size(), u'\n'));
        QCOMPARE(readLines("t.txt"), expected);
    }

    // Paths stay bytes: a folder whose name is not UTF-8 still takes its table.
    void aFolderNamedInAnotherEncodingReadsAndWrites()
    {
        ScratchDir dir;
        // E4 followed by "t" is not valid UTF-8, so the folder is made and entered by its raw
        // bytes, without a QString in between.
        const QByteArray folder = QFile::encodeName(dir.path()) + "/d\xe4ta";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        writeLines("t.txt", {"Ann|57"});
        // The first write creates the file, the second has to replace an existing one in the same
        // folder.
        writeLines("t.txt", {"Bo|58"});
        // Read now but compared last: a failed comparison returns at once and would skip the
        // removal of the file and folder.
        const QStringList lines = readLines("t.txt");
        ::unlink("t.txt");
        QCOMPARE(::chdir(".."), 0);
        ::rmdir(folder.constData());
        QCOMPARE(lines, QStringList{"Bo|58"});
    }

    void writesCrLfSingleByteLines()
    {
        ScratchDir dir;
        writeLines("t.txt", {"Ann|57", "", QString::fromUtf8("Äänekoski|7")});
        QCOMPARE(dir.read("t.txt"), QByteArray("Ann|57\r\n\r\n\xC4\xE4nekoski|7\r\n"));
        // A temporary file left beside the table would show up here.
        QCOMPARE(dir.entries(), QStringList{"t.txt"});
    }

    // Root replacing another user's table gives the new file to that user.
    void rewriteReplacesTheFileAndKeepsItsModeAndOwner()
    {
        ScratchDir dir;
        dir.write("t.txt", "old\r\nlonger old\r\n");
        dir.chmod("t.txt", 0640);
        // Only root can give a file away. For other users the owner checks below compare their own
        // ids.
        if (geteuid() == 0)
            QCOMPARE(::chown("t.txt", 12345, 23456), 0);
        struct stat before, after;
        QCOMPARE(::stat("t.txt", &before), 0);
        writeLines("t.txt", {"new"});
        QCOMPARE(dir.read("t.txt"), QByteArray("new\r\n"));
        QCOMPARE(::stat("t.txt", &after), 0);
        QVERIFY(after.st_ino != before.st_ino); // replaced, not written over
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
    }

    void rewriteThroughALinkReplacesItsTarget()
    {
        ScratchDir dir;
        // The target is in another folder than the link, so this also shows that the new file
        // takes the target's place and not the link's.
        QVERIFY(QDir().mkdir("real"));
        dir.write("real/t.txt", "old\r\n");
        QVERIFY(QFile::link("real/t.txt", "t.txt"));
        writeLines("t.txt", {"new"});
        QVERIFY(QFileInfo("t.txt").isSymLink());
        QCOMPARE(dir.read("real/t.txt"), QByteArray("new\r\n"));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // found.
        QCOMPARE(QDir("real").entryList(QDir::Files | QDir::Hidden), QStringList{"t.txt"});
    }

    void openingErrors_data()
    {
        // clang-format off
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("read a missing file") << false << "missing.txt" << "File not found";
        QTest::newRow("read a folder") << false << "sub" << "File access denied";
        QTest::newRow("read in a missing folder") << false << "nowhere/t.txt" << "File not found";
        // Here a regular file stands where a folder should be. The system reports that differently
        // from a missing name, hence the other message.
        QTest::newRow("read under a file") << false << "t.txt/x" << "Path not found";
        QTest::newRow("write a folder") << true << "sub" << "File access denied";
        QTest::newRow("write in a missing folder") << true << "nowhere/t.txt" << "File not found";
        // clang-format on
    }
    void openingErrors()
    {
        QFETCH(bool, writing);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ScratchDir dir;
        dir.write("t.txt", "x\r\n");
        QVERIFY(QDir().mkdir("sub"));
        TextFile file(name);
        // The error has to come from the opening call itself, not from a later read, write or
        // Close.
        QCOMPARE(ioError([&] { writing ? file.Rewrite() : file.Reset(); }), message);
        // A refused opening may leave nothing new behind, in the writing rows as well.
        QCOMPARE(dir.entries(), (QStringList{"sub", "t.txt"}));
    }

    // Checked by the mode bits too: root may write anything, yet a read-only table stays so.
    void readOnlyTargetsAreRefusedAndKept_data()
    {
        // clang-format off
        QTest::addColumn<QString>("lockedPath");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("existing");
        QTest::newRow("read-only file") << "t.txt" << 0444 << true;
        // Mode 0464 lets the group write but not the owner, so a write bit somewhere in the mode
        // is not enough.
        QTest::newRow("file only its group may write") << "t.txt" << 0464 << true;
        // The file itself could be written, but replacing it needs a new entry in the folder.
        QTest::newRow("read-only folder") << "." << 0555 << true;
        QTest::newRow("new file in a read-only folder") << "." << 0555 << false;
        // clang-format on
    }
    void readOnlyTargetsAreRefusedAndKept()
    {
        QFETCH(QString, lockedPath);
        QFETCH(int, mode);
        QFETCH(bool, existing);
        ScratchDir dir;
        if (existing)
            dir.write("t.txt", "old\r\n");
        dir.chmod(lockedPath, mode);
        TextFile file("t.txt");
        QCOMPARE(ioError([&] { file.Rewrite(); }), QStringLiteral("File access denied"));
        // Makes the folder writable again, without which its contents could not be removed.
        dir.chmod(".", 0700);
        QCOMPARE(dir.entries(), existing ? QStringList{"t.txt"} : QStringList{});
        if (existing)
            QCOMPARE(dir.read("t.txt"), QByteArray("old\r\n"));
    }

    void aWriteThatFailsHalfWayLeavesTheOldFile()
    {
        ScratchDir dir;
        dir.write("t.txt", "old\r\n");
        QString message;
        {
            TextFile file("t.txt");
            file.Rewrite();
            // Set after Rewrite, so opening succeeds and the failure comes while writing. Each
            // line is 12 bytes with its CR LF: the first reaches the limit and the second passes
            // it.
            const FileSizeLimit limit(12);
            // Close is inside the call too, since buffered lines may not meet the limit until
            // then.
            message = ioError([&] {
                file.WriteLn("0123456789");
                file.WriteLn("0123456789");
                file.Close();
            });
        }
        // Checked after the block, when the limit is lifted and the file object is gone with
        // whatever it had written.
        QCOMPARE(message, QStringLiteral("Disk full"));
        QCOMPARE(dir.read("t.txt"), QByteArray("old\r\n"));
        QCOMPARE(dir.entries(), QStringList{"t.txt"});
    }

    void aFileWrittenButNeverClosedIsDiscarded()
    {
        ScratchDir dir;
        dir.write("t.txt", "old\r\n");
        {
            // The block ends without Close, so the destructor has to throw the new contents away.
            TextFile file("t.txt");
            file.Rewrite();
            file.WriteLn("new");
        }
        QCOMPARE(dir.read("t.txt"), QByteArray("old\r\n"));
        QCOMPARE(dir.entries(), QStringList{"t.txt"});
    }

    void readingAndWritingNeedTheFileOpenSo()
    {
        ScratchDir dir;
        dir.write("t.txt", "a\r\n");
        TextFile file("t.txt");
        QCOMPARE(ioError([&] { file.ReadLn(); }), QStringLiteral("File not open for input"));
        // Reset opens for reading only, so WriteLn still fails, and after Close even Eof raises an
        // error.
        file.Reset();
        QCOMPARE(ioError([&] { file.WriteLn("b"); }), QStringLiteral("File not open for output"));
        file.Close();
        QCOMPARE(ioError([&] { file.Eof(); }), QStringLiteral("File not open for input"));
    }
};

SPARVIK_TEST_MAIN(TestTextFile)
#include "test_text_file.moc"
