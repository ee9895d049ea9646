// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "support/file_size_limit.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/tables.h"
#include "support/test_main.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Saving a record when the disk, the file or the folder refuses it, or when the process dies
// on the way: the table file is always the old table or the new one, complete.
class TestSaveFaults : public QObject {
    Q_OBJECT

    // Plays a Speedy game of `points` right presses and a wrong one, and types the record
    // into the hall of fame; `fault` comes into force just before Enter confirms it, and the
    // error box that follows is described in `error`.
    static void playRecord(ProgramRun& run, int points, const QString& name, const std::function<void()>& fault,
                           QString* error = nullptr)
    {
        Player player(run);
        player.newGame();
        player.pressLitLamps(points);
        run.modals.thenClose().then([&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(FormTopTen));
            QVERIFY(FormTopTen->HC->EditNimi->isVisible());
            ProgramRun::type(name); // over the last name, which stands selected
            if (fault)
                fault();
            ProgramRun::key(Qt::Key_Return);
            QVERIFY(w->isVisible()); // a failed save leaves the window open
        });
        if (fault)
            run.modals.then([=](QWidget* box) { *error = ModalScript::describe(box); });
        Player::clickLamp(0); // ahead of the lamps: wrong
        QVERIFY2(run.modals.done() && run.modals.unexpected().isEmpty(), qPrintable(run.modals.seen().join(" / ")));
    }

private slots:
    void aRefusedSaveKeepsTheOldTableAndTheNextOneSaves_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk") << "full disk" << "Disk full";
        QTest::newRow("read-only file") << "read-only file" << "File access denied";
        QTest::newRow("folder refusing writes") << "read-only folder" << "File access denied";
        // clang-format on
    }
    void aRefusedSaveKeepsTheOldTableAndTheNextOneSaves()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        ProgramRun run;
        run.passSplash();
        const QByteArray old = TableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        run.writeFile("hiscrs.kvx", old);
        const QStringList files = QDir(run.path(".")).entryList(QDir::Files | QDir::Hidden);
        const QByteArray table = QFile::encodeName(run.path("hiscrs.kvx"));
        const QByteArray folder = QFile::encodeName(run.path("."));
        std::unique_ptr<FileSizeLimit> diskFull;
        QString error;
        playRecord(
            run, 3, "Ann",
            [&] {
                if (fault == "full disk")
                    diskFull = std::make_unique<FileSizeLimit>(40);
                else
                    ::chmod(fault == "read-only file" ? table.constData() : folder.constData(), 0555);
            },
            &error);
        diskFull.reset();
        ::chmod(folder.constData(), 0700);
        ::chmod(table.constData(), 0600);
        QCOMPARE(error, QStringLiteral("Sparvik: ") + message);
        QCOMPARE(run.readFile("hiscrs.kvx"), old);
        QCOMPARE(QDir(run.path(".")).entryList(QDir::Files | QDir::Hidden), files);

        // With the fault gone the next record saves, over the old table as it was.
        playRecord(run, 4, "Bo", nullptr);
        QCOMPARE(run.readFile("hiscrs.kvx"),
                 TableFile({{"p1", 9},
                            {"p2", 8},
                            {"p3", 7},
                            {"p4", 6},
                            {"p5", 5},
                            {"Bo", 4},
                            {"p6", 4},
                            {"p7", 3},
                            {"p8", 2},
                            {"p9", 1}}));
    }

    // A child process saves two tables in turn and tells each save done; after a random
    // number of them it is killed at a random moment while the test reads the file, 200
    // times. Every read, and the file after every kill, is one of the two tables, complete.
    void aSaveKilledAtAnyMomentLeavesTheOldOrTheNewTable()
    {
        ScratchDir dir;
        const QList<QByteArray> tables = {TableOfScores({90, 80, 70, 60, 50, 40, 30, 20, 10, 0}),
                                          TableOfScores({99, 88, 77, 66, 55, 44, 33, 22, 11, 1})};
        dir.write("t.kvx", tables[0]);
        dir.write("a.kvx", tables[0]);
        dir.write("b.kvx", tables[1]);
        THiScore table(nullptr);
        QRandomGenerator rng(20);
        int found[2] = {0, 0};
        for (int kill = 0; kill < 200; ++kill) {
            int saved[2];
            QCOMPARE(::pipe(saved), 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(saved[0]);
                try {
                    for (int i = 0;; ++i) {
                        table.SetFileName(i % 2 ? "b.kvx" : "a.kvx");
                        table.LoadScores();
                        table.SetFileName("t.kvx");
                        table.SaveScores();
                        if (::write(saved[1], "s", 1) != 1)
                            break;
                    }
                } catch (...) {
                }
                ::_exit(1); // a failed save: the status tells
            }
            ::close(saved[1]);
            char done;
            for (int saves = int(rng.bounded(4)); saves > 0; --saves)
                QCOMPARE(::read(saved[0], &done, 1), ssize_t(1));
            for (int looks = int(rng.bounded(200)); looks > 0; --looks) {
                const QByteArray now = dir.read("t.kvx");
                QVERIFY2(tables.contains(now), now.constData());
            }
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            ::close(saved[0]);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            const QByteArray after = dir.read("t.kvx");
            QVERIFY2(tables.contains(after), after.constData());
            ++found[tables.indexOf(after)];
        }
        QVERIFY2(found[0] > 0 && found[1] > 0,
                 qPrintable(QStringLiteral("%1 old, %2 new").arg(found[0]).arg(found[1])));
        // A save killed between writing and renaming leaves its temporary file beside the
        // table; nothing reads it, and it never takes the table's place.
        const QStringList leftovers = dir.entries().filter(QRegularExpression("^t\\.kvx\\.\\w{6}$"));
        QCOMPARE(dir.entries().size() - leftovers.size(), 3);
        QCOMPARE(dir.entries().mid(0, 3), (QStringList{"a.kvx", "b.kvx", "t.kvx"}));
    }
};

SPARVIK_TEST_MAIN(TestSaveFaults)
#include "test_save_faults.moc"
