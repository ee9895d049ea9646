#include "platform/core/exception.h"
#include "platform/core/text_file.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"
#include "support/test_main.h"

#include <QFileInfo>

namespace {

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
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cr lf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("cr alone ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("lf alone is a character") << QByteArray("a\nb\nc\n") << QStringList{"a\nb\nc\n"};
        QTest::newRow("lf cr") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
        QTest::newRow("ctrl-z after a line") << QByteArray("a\r\nb\r\n\x1a" "c\r\n") << QStringList{"a", "b"};
        QTest::newRow("ctrl-z inside a line") << QByteArray("ab\x1a" "cd\r\n") << QStringList{"ab"};
        QTest::newRow("ctrl-z first") << QByteArray("\x1a" "a\r\n") << QStringList{};
        QTest::newRow("single bytes") << QByteArray("\xC4\xE4nekoski|7\r\n")
                                      << QStringList{QString::fromUtf8("Äänekoski|7")};
        // Lines across the reading buffer's edges, the CR LF split between two reads.
        const QByteArray big(4095, 'x');
        QTest::newRow("cr lf across a buffer edge") << big + "\r\ny" << QStringList{QString(big), "y"};
        QTest::newRow("long line") << QByteArray(10000, 'z') + "\r\n" << QStringList{QString(10000, u'z')};
    }
    void readsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        ScratchDir dir;
        dir.write("t.txt", bytes);
        QCOMPARE(readLines("t.txt"), lines);
    }

    void writesCrLfSingleByteLines()
    {
        ScratchDir dir;
        writeLines("t.txt", {"Ann|57", "", QString::fromUtf8("Äänekoski|7")});
        QCOMPARE(dir.read("t.txt"), QByteArray("Ann|57\r\n\r\n\xC4\xE4nekoski|7\r\n"));
        QCOMPARE(dir.entries(), QStringList{"t.txt"});
    }

    void rewriteReplacesTheFileAndKeepsItsMode()
    {
        ScratchDir dir;
        dir.write("t.txt", "old\r\nlonger old\r\n");
        dir.chmod("t.txt", 0640);
        const QFile::Permissions mode = QFileInfo("t.txt").permissions();
        writeLines("t.txt", {"new"});
        QCOMPARE(dir.read("t.txt"), QByteArray("new\r\n"));
        QCOMPARE(QFileInfo("t.txt").permissions(), mode);
        QVERIFY(!(mode & QFile::ReadOther));
    }

    void rewriteThroughALinkReplacesItsTarget()
    {
        ScratchDir dir;
        QVERIFY(QDir().mkdir("real"));
        dir.write("real/t.txt", "old\r\n");
        QVERIFY(QFile::link("real/t.txt", "t.txt"));
        writeLines("t.txt", {"new"});
        QVERIFY(QFileInfo("t.txt").isSymLink());
        QCOMPARE(dir.read("real/t.txt"), QByteArray("new\r\n"));
        QCOMPARE(QDir("real").entryList(QDir::Files | QDir::Hidden), QStringList{"t.txt"});
    }

    void openingErrors_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("read a missing file") << false << "missing.txt" << "File not found";
        QTest::newRow("read a folder") << false << "sub" << "File access denied";
        QTest::newRow("read in a missing folder") << false << "nowhere/t.txt" << "File not found";
        QTest::newRow("read under a file") << false << "t.txt/x" << "Path not found";
        QTest::newRow("write a folder") << true << "sub" << "File access denied";
        QTest::newRow("write in a missing folder") << true << "nowhere/t.txt" << "File not found";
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
        QCOMPARE(ioError([&] { writing ? file.Rewrite() : file.Reset(); }), message);
        QCOMPARE(dir.entries(), (QStringList{"sub", "t.txt"}));
    }

    // Checked by the mode bits too: root may write anything, yet a read-only table stays so.
    void readOnlyTargetsAreRefusedAndKept_data()
    {
        QTest::addColumn<QString>("lockedPath");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("existing");
        QTest::newRow("read-only file") << "t.txt" << 0444 << true;
        QTest::newRow("file only its group may write") << "t.txt" << 0464 << true;
        QTest::newRow("read-only folder") << "." << 0555 << true;
        QTest::newRow("new file in a read-only folder") << "." << 0555 << false;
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
            const FileSizeLimit limit(12);
            message = ioError([&] {
                file.WriteLn("0123456789");
                file.WriteLn("0123456789");
                file.Close();
            });
        }
        QCOMPARE(message, QStringLiteral("Disk full"));
        QCOMPARE(dir.read("t.txt"), QByteArray("old\r\n"));
        QCOMPARE(dir.entries(), QStringList{"t.txt"});
    }

    void aFileWrittenButNeverClosedIsDiscarded()
    {
        ScratchDir dir;
        dir.write("t.txt", "old\r\n");
        {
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
        file.Reset();
        QCOMPARE(ioError([&] { file.WriteLn("b"); }), QStringLiteral("File not open for output"));
        file.Close();
        QCOMPARE(ioError([&] { file.Eof(); }), QStringLiteral("File not open for input"));
    }
};

SPARVIK_TEST_MAIN(TestTextFile)
#include "test_text_file.moc"
