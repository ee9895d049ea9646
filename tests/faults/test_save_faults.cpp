// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_sparvik.h"
#include "form_top_ten.h"
#include "forms.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "support/file_size_limit.h"
#include "support/kernel_faults.h"
#include "support/player.h"
#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/tables.h"
#include "support/test_main.h"
#include "text_file.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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
    // into the hall of fame. With a fault, `fault` comes into force just before Enter confirms
    // it, the error box that follows is described in `error`, and once the entry is seen
    // kept, `undo` takes the fault away and Enter confirms the same entry again.
    static void playRecord(ProgramRun& run, int points, const QString& name, const std::function<void()>& fault,
                           const std::function<void()>& undo, QString* error)
    {
        Player player(run);
        player.newGame();
        player.pressLitLamps(points);
        run.modals.thenClose().then([&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(FormTopTen));
            THiScore* const table = FormTopTen->HC;
            QVERIFY(table->EditNimi->isVisible());
            ProgramRun::type(name); // over the last name, which stands selected
            fault();
            ProgramRun::key(Qt::Key_Return);
            QVERIFY(w->isVisible());
            QVERIFY(table->EditNimi->isVisible() && table->ButtonOK->isVisible());
            QCOMPARE(table->EditNimi->text(), name);
            const HighScoreFile::Rows stored = HighScoreFile::read(run.path("hiscrs.kvx"));
            for (int k = 1; k <= THiScore::RowCount; ++k)
                QCOMPARE((HighScoreEntry{table->row(k)->FNimi->text(), table->row(k)->FTulos->text()}), stored[k - 1]);
            undo();
            ProgramRun::key(Qt::Key_Return);
            QVERIFY(!table->EditNimi->isVisible());
        });
        run.modals.then([=](QWidget* box) { *error = ModalScript::describe(box); });
        Player::clickLamp(0); // ahead of the lamps: wrong
        QVERIFY2(run.modals.done() && run.modals.unexpected().isEmpty(), qPrintable(run.modals.seen().join(" / ")));
    }

private slots:
    void aRefusedSaveKeepsTheEntryAndOKSavesItOnceTheCauseIsGone_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk") << "full disk" << "Disk full";
        QTest::newRow("read-only file") << "read-only file" << "File access denied";
        QTest::newRow("folder refusing writes") << "read-only folder" << "File access denied";
        // clang-format on
    }
    void aRefusedSaveKeepsTheEntryAndOKSavesItOnceTheCauseIsGone()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        ProgramRun run;
        run.passSplash();
        const QByteArray old = tableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        run.writeFile("hiscrs.kvx", old);
        const QStringList files = QDir(run.path(".")).entryList(QDir::Files | QDir::Hidden);
        const QByteArray table = QFile::encodeName(run.path("hiscrs.kvx"));
        const QByteArray folder = QFile::encodeName(run.path("."));
        std::unique_ptr<FileSizeLimit> diskFull;
        QString error;
        QByteArray refused;
        playRecord(
            run, 3, "Ann",
            [&] {
                if (fault == "full disk")
                    diskFull = std::make_unique<FileSizeLimit>(40);
                else
                    ::chmod(fault == "read-only file" ? table.constData() : folder.constData(), 0555);
            },
            [&] {
                diskFull.reset();
                ::chmod(folder.constData(), 0700);
                ::chmod(table.constData(), 0600);
                refused = run.readFile("hiscrs.kvx");
                QCOMPARE(QDir(run.path(".")).entryList(QDir::Files | QDir::Hidden), files);
            },
            &error);
        QCOMPARE(error, QStringLiteral("Sparvik: ") + message);
        QCOMPARE(refused, old);
        QCOMPARE(run.readFile("hiscrs.kvx"),
                 tableFile({{"p1", 9},
                            {"p2", 8},
                            {"p3", 7},
                            {"p4", 6},
                            {"p5", 5},
                            {"p6", 4},
                            {"Ann", 3},
                            {"p7", 3},
                            {"p8", 2},
                            {"p9", 1}}));
        QCOMPARE(QDir(run.path(".")).entryList(QDir::Files | QDir::Hidden), files);
    }

    // A save killed between writing its file and putting it in place leaves nothing beside
    // the table. Where the file system has no nameless files, it leaves its temporary file,
    // which the next confirmation removes, and nothing else; a save there that completes
    // leaves nothing.
    void aSaveKilledBeforeItsCommitLeavesNoFile_data()
    {
        QTest::addColumn<bool>("nameless");
        QTest::newRow("nameless files") << true;
        QTest::newRow("no nameless files") << false;
    }
    void aSaveKilledBeforeItsCommitLeavesNoFile()
    {
        QFETCH(bool, nameless);
        ScratchDir dir;
        const QByteArray old = tableOfScores({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        dir.write("t.kvx", old);
        const auto save = [&](bool killed) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (!nameless)
                    refuseNamelessFiles();
                TextFile file("t.kvx");
                file.Rewrite();
                file.WriteLn("Ann|99");
                if (killed)
                    ::raise(SIGKILL);
                file.Close();
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(killed ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                           : WIFEXITED(status) && WEXITSTATUS(status) == 0);
        };
        save(true);
        QCOMPARE(dir.read("t.kvx"), old);
        const QStringList leftovers = dir.entries().filter(QRegularExpression("^t\\.kvx\\.sparvik-\\w{6}$"));
        QCOMPARE(leftovers.size(), nameless ? 0 : 1);
        QCOMPARE(dir.entries().size(), 1 + leftovers.size());
        save(false);
        QCOMPARE(dir.read("t.kvx"), QByteArray("Ann|99\r\n"));
        QCOMPARE(dir.entries().size(), 1 + leftovers.size());

        const QStringList kept = {"t.kvx.sparvik-Ab12C", "t.kvx.sparvik-Ab12Cd7", "t.kvx.backup",
                                  "u.kvx.sparvik-Ab12Cd"};
        for (const QString& name : kept + QStringList{"t.kvx.sparvik-000000"})
            dir.write(name, "Ann|99\r\n");
        QCOMPARE(::mkfifo("t.kvx.sparvik-FIFO00", 0600), 0);
        THiScore table(nullptr);
        table.SetFileName("t.kvx");
        table.LoadScores();
        table.BeginEntry(1, 100);
        table.ButtonOKClick(table.ButtonOK);
        QStringList left = kept + QStringList{"t.kvx", "t.kvx.sparvik-FIFO00"};
        left.sort();
        QCOMPARE(dir.entries(), left);
    }

    // A child process saves two tables in turn and tells each save done; after a random
    // number of them it is killed at a random moment while the test reads the file, 200
    // times. Every read, and the file after every kill, is one of the two tables, complete.
    void aSaveKilledAtAnyMomentLeavesTheOldOrTheNewTable()
    {
        ScratchDir dir;
        const QList<QByteArray> tables = {tableOfScores({90, 80, 70, 60, 50, 40, 30, 20, 10, 0}),
                                          tableOfScores({99, 88, 77, 66, 55, 44, 33, 22, 11, 1})};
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
        // The moment between giving a nameless file its temporary name and renaming it is
        // all a kill can leave behind; the next confirmation clears it.
        table.SetFileName("t.kvx");
        table.LoadScores();
        table.BeginEntry(1, 100);
        table.ButtonOKClick(table.ButtonOK);
        QCOMPARE(dir.entries(), (QStringList{"a.kvx", "b.kvx", "t.kvx"}));
    }
};

SPARVIK_TEST_MAIN(TestSaveFaults)
#include "test_save_faults.moc"
