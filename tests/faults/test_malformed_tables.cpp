// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "lcd_label.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/tables.h"
#include "support/test_main.h"
#include "text_file.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Damaged table files from tests/faults/tables, each as the Speedy table when the Top 10
// command runs, between games ("00") and with a score to enter ("05"): the window shows the
// table, with or without the name entry, or an error box says what is wrong; the file is
// never changed, and the game goes on. Then whatever else may stand under a table's name:
// FIFOs, devices, sockets, folders, files too large to be tables.
class TestMalformedTables : public QObject {
    Q_OBJECT

    struct Case {
        const char* file;
        // Holds Table, Entry or the exact text of the error box, the same three kinds of string
        // that outcome() returns, so the test can compare them directly.
        const char* betweenGames; // what the command shows with "00" on the display
        const char* withARecord; // and with "05"
    };
    static constexpr const char* Table = "the table";
    static constexpr const char* Entry = "the table with the name entry";

    // A bad score in row 10 is expected to fail with both displays, while one higher up, as in
    // rows 1 and 3, fails only with "05": the rows above are converted only when there is a place
    // to find for the score.
    static QList<Case> corpus()
    {
        // The quoted texts follow from how a line is cut. In lf_only.kvx a lone LF ends no line,
        // so the first score runs on to the next "|" and reads "90\np2"; the missing rows are
        // filled with 0, so "00" still shows the table. 2147483648 is one more than a 32-bit int
        // holds.
        return {
            {"binary_garbage.kvx", Table, "'' is not a valid integer value"},
            {"nul_bytes.kvx", Table, Entry},
            {"one_mb_line.kvx", Table, Entry},
            {"ten_thousand_lines.kvx", Table, Table},
            {"huge_number_in_row_10.kvx", "'2147483648' is not a valid integer value",
             "'2147483648' is not a valid integer value"},
            {"huge_number_in_row_1.kvx", Table, "'99999999999999999999' is not a valid integer value"},
            {"largest_score.kvx", Table, Entry},
            {"negative_scores.kvx", Entry, Entry}, // even 0 beats a negative tenth place
            {"non_numeric_in_row_10.kvx", "'abc' is not a valid integer value", "'abc' is not a valid integer value"},
            {"non_numeric_in_row_3.kvx", Table, "'x' is not a valid integer value"},
            {"ctrl_z_after_line_4.kvx", Table, Entry},
            {"no_line_ends.kvx", Table, "'9b' is not a valid integer value"},
            {"lf_only.kvx", Table, "'90\np2' is not a valid integer value"},
            {"cr_only.kvx", Table, Entry},
            {"empty.kvx", Table, Entry},
            {"only_separators.kvx", "'' is not a valid integer value", "'' is not a valid integer value"},
            {"six_hundred_separators.kvx", Table, "'' is not a valid integer value"},
            {"eleven_lines.kvx", Table, Entry},
            {"utf8_byte_order_mark.kvx", Table, Entry},
            {"trailing_blank_in_row_10.kvx", "'0 ' is not a valid integer value", "'0 ' is not a valid integer value"},
            {"signs_and_leading_zeros.kvx", Table, Entry},
            {"control_characters_in_names.kvx", Table, Entry},
            {"no_final_line_end.kvx", Table, Entry},
        };
    }

    static QString folder() { return QStringLiteral(SPARVIK_SOURCE_DIR "/tests/faults/tables"); }

    // Reduces whatever window opened to one string. A window of the wrong kind becomes a
    // description instead of a failed cast, so the comparison in the test fails with a readable
    // text.
    static QString outcome(QWidget* window)
    {
        if (window == FormTopTen)
            return QString::fromLatin1(FormTopTen->HC->EditNimi->isVisible() ? Entry : Table);
        const auto* box = qobject_cast<QMessageBox*>(window);
        if (!box || box->icon() != QMessageBox::Critical)
            return QStringLiteral("an unexpected window: ") + ModalScript::describe(window);
        return box->text();
    }

    // What a node is, through its name and behind its links; and its bytes, for a small file.
    struct Node {
        // The two differ only when the name is a link: name describes the link itself, target what
        // it leads to.
        struct stat name, target;
        QByteArray bytes;
        bool operator==(const Node& o) const
        {
            // Times are left out because merely reading a file can move its access time. The inode
            // number shows a file replaced by another with equal bytes, and st_blocks shows a
            // sparse file that was filled in while its size stayed the same.
            const auto same = [](const struct stat& a, const struct stat& b) {
                return a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_uid == b.st_uid && a.st_gid == b.st_gid
                    && a.st_rdev == b.st_rdev && a.st_size == b.st_size && a.st_blocks == b.st_blocks;
            };
            return same(name, o.name) && same(target, o.target) && bytes == o.bytes;
        }
    };
    static Node node(const QString& path)
    {
        // Zeroed first, so a field that lstat or stat does not fill compares as 0 and not as a
        // random value.
        Node n{};
        const QByteArray name = QFile::encodeName(path);
        ::lstat(name.constData(), &n.name);
        ::stat(name.constData(), &n.target);
        // The type is checked before opening, since opening a FIFO with no writer would block and
        // /dev/zero never ends. The size limit keeps the 4 GiB file out of memory; the extra 1
        // lets in the "past cap" file, which is one byte over ReadCap.
        if (S_ISREG(n.target.st_mode) && n.target.st_size <= TextFile::ReadCap + 1) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                n.bytes = file.readAll();
        }
        return n;
    }
    // On Linux ru_maxrss is in kilobytes and is a high-water mark: it never falls, so a difference
    // of two calls shows by how much the peak rose between them.
    static long peakMemoryKb()
    {
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

private slots:
    // QTest runs this before every data row, so each row gets its own 60 seconds.
    void init() { alarm(60); } // a test that blocks ends here instead of hanging the suite
    void cleanup() { alarm(0); }

    // Compares folder and list both ways: a new file without a Case fails here, and so does a Case
    // whose file is gone.
    void everyFileOfTheCorpusIsTried()
    {
        QStringList tried;
        for (const Case& c : corpus())
            tried << QString::fromLatin1(c.file);
        // entryList returns the names sorted, and QCOMPARE goes element by element, so the list
        // needs the same order.
        tried.sort();
        QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name), tried);
    }

    void aDamagedTableShowsOrSaysWhatIsWrongAndStaysAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("expected");
        for (const Case& c : corpus()) {
            QTest::addRow("%s, between games", c.file) << c.file << "00" << c.betweenGames;
            QTest::addRow("%s, with a record", c.file) << c.file << "05" << c.withARecord;
        }
    }
    void aDamagedTableShowsOrSaysWhatIsWrongAndStaysAsItWas()
    {
        QFETCH(QString, file);
        QFETCH(QString, score);
        QFETCH(QString, expected);
        QFile source(folder() + QLatin1Char('/') + file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();

        ProgramRun run;
        run.passSplash();
        run.writeFile("hiscrs.kvx", bytes);
        FormSparvik->LCDLabelScore->SetCaption(score);
        QString shown;
        // Queued ahead of the click because the window opens during it, and shown is read straight
        // afterwards.
        run.modals.then([&](QWidget* w) { shown = outcome(w); });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY2(run.modals.done() && run.modals.unexpected().isEmpty(), qPrintable(run.modals.seen().join(" / ")));
        QCOMPARE(shown, expected);
        QCOMPARE(run.readFile("hiscrs.kvx"), bytes);

        // The game goes on.
        Player player(run);
        // A fresh game has to start and light exactly one lamp at its first tick, whichever way
        // the command ended.
        player.newGame();
        QVERIFY(player.nextTick());
        QCOMPARE(Player::litLamps().size(), 1);
    }

    // Each kind of node under the Speedy table's name: the Top 10 command shows the table or
    // says "File access denied" at once, with bounded memory; a save is refused unless the
    // node is a regular file; and the node is afterwards as it was.
    void anyNodeUnderATablesNameGivesTheTableOrAnErrorAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // Empty for the denied kinds, because the handler reads row 10 only when the Top 10 window
        // is what opened.
        QTest::addColumn<QString>("rowTenScore"); // of the table shown
        const QString denied = QStringLiteral("File access denied");
        QTest::newRow("FIFO") << "fifo" << denied << "";
        QTest::newRow("link to /dev/zero") << "zero" << denied << "";
        QTest::newRow("link to a private device node") << "device" << denied << "";
        QTest::newRow("socket") << "socket" << denied << "";
        QTest::newRow("folder") << "folder" << denied << "";
        QTest::newRow("sparse 4 GiB without a line end") << "sparse" << QString(Table) << "0";
        QTest::newRow("table of exactly the cap") << "cap" << QString(Table) << "7";
        // The tenth line would read 79 if taken whole and 7 if cut at the cap. The expected 0 is
        // the filler of a missing row, so the unfinished line must be dropped altogether.
        QTest::newRow("a last line that ends past the cap") << "past cap" << QString(Table) << "0";
        QTest::newRow("link to a table elsewhere") << "link" << QString(Table) << "0";
    }
    void anyNodeUnderATablesNameGivesTheTableOrAnErrorAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QFETCH(QString, rowTenScore);
        if (kind == "device" && geteuid() != 0)
            QSKIP("only root makes device nodes");
        ProgramRun run;
        run.passSplash();
        QTemporaryDir elsewhere;
        const QString table = run.path("hiscrs.kvx");
        const QByteArray name = QFile::encodeName(table);
        // mkfifo, link, mkdir and bind all fail on a name that already exists.
        QFile::remove(table);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == "zero") {
            QVERIFY(QFile::link("/dev/zero", table));
        } else if (kind == "device") {
            const QByteArray device = QFile::encodeName(elsewhere.filePath("null"));
            QCOMPARE(::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
            QVERIFY(QFile::link(elsewhere.filePath("null"), table));
        } else if (kind == "socket") {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // Strictly less, so that a zero byte from the initialisation above remains after the
            // copied name.
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::copy(name.begin(), name.end(), address.sun_path);
            // Binding is what creates the node in the folder; it stays there after the descriptor
            // is closed.
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(table));
        } else if (kind == "sparse") {
            run.writeFile("hiscrs.kvx", "A|5");
            // Extends the three bytes with a hole that reads as zeros, giving one endless line.
            // The cast comes before the shift because 4 << 30 does not fit an int.
            QCOMPARE(::truncate(name.constData(), off_t(4) << 30), 0);
        } else if (kind == "cap" || kind == "past cap") {
            QByteArray bytes = TableOfScores({9, 9, 9, 9, 9, 9, 9, 9, 9, 7});
            bytes.chop(2); // row 10's score ends the file, at the cap exactly
            // The padding lengthens the name in row 1, so the scores stay valid while the total
            // comes to exactly ReadCap bytes.
            bytes.prepend(QByteArray(TextFile::ReadCap - bytes.size(), 'A'));
            run.writeFile("hiscrs.kvx", kind == "cap" ? bytes : bytes + "9");
        } else if (kind == "link") {
            QFile target(elsewhere.filePath("hiscrs.kvx"));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write(TableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
            target.close();
            QVERIFY(QFile::link(target.fileName(), table));
        }
        // Taken once the node is complete and before the program touches it; the last check
        // compares against this.
        const Node before = node(table);
        const long memoryBefore = peakMemoryKb();

        QString shown, rowTen;
        run.modals.then([&](QWidget* w) {
            shown = outcome(w);
            if (w == FormTopTen)
                rowTen = FormTopTen->HC->row(10)->FTulos->text();
        });
        ProgramRun::click(FormSparvik->ButtonTop10);
        QVERIFY2(run.modals.done() && run.modals.unexpected().isEmpty(), qPrintable(run.modals.seen().join(" / ")));
        QCOMPARE(shown, expected);
        QCOMPARE(rowTen, rowTenScore);
        // The limit is 128 MiB in kilobytes. Reading the 4 GiB file whole, or /dev/zero without a
        // bound, would go far beyond it.
        QVERIFY2(peakMemoryKb() - memoryBefore < 128 * 1024,
                 qPrintable(QString::number(peakMemoryKb() - memoryBefore)));

        // Only the denied kinds try a save: the others lead to regular files, where Rewrite may
        // succeed and alter the very node compared below.
        if (expected != Table) {
            TextFile file(table);
            // Stays empty if Rewrite throws nothing, which then fails the comparison with the
            // expected message.
            QString refused;
            try {
                file.Rewrite();
            } catch (const EInOutError& e) {
                refused = e.Message();
            }
            QCOMPARE(refused, expected);
        }
        // Comes last so that it covers both the reading by the command and the refused save.
        QVERIFY(node(table) == before);
    }
};

SPARVIK_TEST_MAIN(TestMalformedTables)
#include "test_malformed_tables.moc"
