// SPDX-License-Identifier: GPL-3.0-or-later
#include "high_score_row.h"
#include "high_score_table.h"
#include "support/error_of.h"
#include "support/file_modes.h"
#include "support/file_size_limit.h"
#include "support/kernel_faults.h"
#include "support/keyboard.h"
#include "support/scratch_dir.h"
#include "support/small_file_system.h"
#include "support/tables.h"
#include "support/test_main.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The ten rows as "name|score".
QStringList rowsOf(const THiScore& table)
{
    QStringList rows;
    // Rows are numbered from 1, as on screen, so the last index is RowCount itself.
    for (int k = 1; k <= THiScore::RowCount; ++k)
        rows << table.row(k)->FNimi->text() + "|" + table.row(k)->FTulos->text();
    return rows;
}

const QStringList Standard = standardRows();

} // namespace

class TestHighScoreTable : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDir> dir;
    std::unique_ptr<THiScore> table;

    // The name must be set before loading, since LoadScores reads the current file. A change of
    // name closes an open entry, so call this before BeginEntry.
    void load(const QStringList& lines, const QString& name = QStringLiteral("t.kvx"))
    {
        dir->write(name, tableFile(lines));
        table->SetFileName(name);
        table->LoadScores();
    }

    // The player types a name into the open entry; letters beyond ASCII come as the keys of
    // a national layout do, with their text and a key code of their own.
    void type(const QString& text)
    {
        table->EditNimi->setFocus();
        Keyboard::type(table->EditNimi, text);
    }

    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        table->EditNimi->setFocus();
        // The platform's own paste shortcut is sent, so the text takes the path of a player's
        // paste and not that of setText.
        QTest::keySequence(table->EditNimi, QKeySequence::Paste);
    }

    // A real click reaches the handler through Qt's events. Tests that expect an error call
    // ButtonOKClick directly instead, so that the exception comes straight back to errorOf.
    void clickOK() { QTest::mouseClick(table->ButtonOK, Qt::LeftButton); }

    // A lock as a game leaves it, but in the name of a process that no longer runs.
    void writeStaleLock(const QString& name) const
    {
        // A short process is run to its end just to get a process number that was real and is now
        // free.
        QProcess gone;
        gone.start("true");
        QVERIFY(gone.waitForStarted());
        // The number has to be taken while the process is known, because QProcess reports 0 once
        // it has finished.
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QByteArray held;
        {
            // A genuine QLockFile writes the content, so its other lines are right for this
            // machine. It is read while held, since releasing the lock removes the file.
            QLockFile lock(dir->path() + "/" + name);
            QVERIFY(lock.tryLock(0));
            held = dir->read(name);
        }
        // The first line holds the process number; it alone is replaced, up to the first line
        // feed.
        held.replace(0, held.indexOf('\n'), QByteArray::number(pid));
        dir->write(name, held);
    }

    bool entryOpen() const { return table->EditNimi->isVisible() && table->ButtonOK->isVisible(); }

private slots:
    void init()
    {
        dir = std::make_unique<ScratchDir>();
        table = std::make_unique<THiScore>(nullptr);
        // The widget has to be shown, because isVisible is false for children of a hidden parent
        // and keys need an active window.
        table->show();
        table->activateWindow();
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        // The table is destroyed before the folder that holds its file.
        table.reset();
        dir.reset();
    }

    void startsEmptyWithTheEntryClosed()
    {
        QCOMPARE(rowsOf(*table), blankRows(10));
        QCOMPARE(table->LowestScore(), 0);
        // This is the name a table has before SetFileName is called; the tests here set their own
        // before they load or save.
        QCOMPARE(table->FileName(), QStringLiteral("hiscores.txt"));
        QCOMPARE(table->PendingPlace(), 0);
        QVERIFY(!table->EditNimi->isVisible() && !table->ButtonOK->isVisible());
    }

    void insertScore_data()
    {
        // clang-format off
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("at 1") << 1 << QStringList{"New|95"} + Standard.mid(0, 9);
        // Rows 3 to 9 move down by one and the old tenth is lost, so seven of the standard rows
        // follow the new one.
        QTest::newRow("at 3") << 3 << Standard.mid(0, 2) + QStringList{"New|95"} + Standard.mid(2, 7);
        QTest::newRow("at 10") << 10 << Standard.mid(0, 9) + QStringList{"New|95"};
        // clang-format on
    }
    void insertScore()
    {
        QFETCH(int, place);
        QFETCH(QStringList, rows);
        load(Standard);
        table->EditNimi->setText("New");
        // The name is taken from EditNimi, so it must be set first; no entry needs to be open for
        // a direct insertion.
        table->InsertScore(place, 95);
        QCOMPARE(rowsOf(*table), rows);
    }

    void aRecordIsEnteredAndSaved()
    {
        // Two rows share 70, at places 3 and 4, so the test also shows that a new equal score goes
        // above both.
        QStringList lines = scoredRows({90, 80, 70, 70, 50, 40, 30, 20, 10, 5});
        load(lines);
        const int place = table->PlaceOf(70);
        table->BeginEntry(place, 70);
        QVERIFY(entryOpen());
        QCOMPARE(table->PendingPlace(), 3);
        QCOMPARE(table->PendingScore(), 70);
        type("Cid");
        clickOK();

        // Index 2 is place 3; the last row is removed to keep the table at ten.
        lines.insert(2, "Cid|70");
        lines.removeLast();
        QCOMPARE(rowsOf(*table), lines);
        QCOMPARE(dir->read("t.kvx"), tableFile(lines));
        QVERIFY(!table->EditNimi->isVisible() && !table->ButtonOK->isVisible());
        // The confirmation spent the entry: nothing can enter it a second time.
        QCOMPARE(table->PendingPlace(), 0);
        const QByteArray saved = dir->read("t.kvx");
        // With no entry pending, OK must do nothing; otherwise a second click would insert the
        // same record again.
        table->ButtonOKClick(table->ButtonOK);
        QCOMPARE(dir->read("t.kvx"), saved);

        // The next entry opens with the last name typed.
        table->BeginEntry(1, 99);
        QCOMPARE(table->EditNimi->text(), QStringLiteral("Cid"));
    }

    void anEmptyNameIsSavedAsALineBeginningWithTheSeparator()
    {
        load(Standard);
        table->BeginEntry(10, 6);
        // The name field is still empty here, as the table is new and nothing has been typed, and
        // an empty name is accepted.
        clickOK();
        QVERIFY(dir->read("t.kvx").endsWith("\r\n|6\r\n"));
    }

    void aFinnishNameIsStoredInSingleBytes()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type(QString::fromUtf8("Äänekoski"));
        QCOMPARE(table->EditNimi->text(), QString::fromUtf8("Äänekoski"));
        clickOK();
        // The two accented letters take one byte each, so the name is nine bytes long and not
        // eleven as in UTF-8.
        QVERIFY(dir->read("t.kvx").startsWith("\xC4\xE4nekoski|99\r\nA|90\r\n"));

        // A second table reads the file back, which shows that the bytes decode to the same name
        // and not just that the first one remembers it.
        THiScore other(nullptr);
        other.SetFileName("t.kvx");
        other.LoadScores();
        QCOMPARE(other.row(1)->FNimi->text(), QString::fromUtf8("Äänekoski"));
    }

    void theNameFieldTakesOnlyWhatTheFileCanHold_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        // A bar within a name would be read as the end of it, and the rest would become the score.
        QTest::newRow("typed separator") << "A|B" << "" << "AB";
        // The euro sign is in the single-byte code page and stays, while the barred L has no byte
        // of its own and is refused.
        QTest::newRow("typed outside the code page") << QString::fromUtf8("ŁA€") << "" << QString::fromUtf8("A€");
        // CR LF would split the row in two and 0x1A would end the table at the next load, so
        // controls are dropped and the rest of the paste is kept.
        QTest::newRow("pasted separator and controls")
            << "" << "X|Y\tZ\r\nW\x1a\x01\x7f\u0085." << "XYZW.";
        // Letters are dropped one by one and not replaced by a likeness: the first and last go,
        // the two between remain.
        QTest::newRow("pasted outside the code page") << "" << QString::fromUtf8("Łódź") << QString::fromUtf8("ód");
        QTest::newRow("pasted into the middle") << "Ann" << "|x|" << "Annx";
        // clang-format on
    }
    void theNameFieldTakesOnlyWhatTheFileCanHold()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        load(Standard);
        table->BeginEntry(1, 99);
        table->EditNimi->clear();
        type(typed);
        if (!pasted.isEmpty())
            paste(pasted);
        QCOMPARE(table->EditNimi->text(), name);
        clickOK();
        // Comparing the whole file shows that the odd input has not disturbed the other nine rows
        // either.
        QCOMPARE(dir->read("t.kvx"), tableFile(QStringList{name + "|99"} + Standard.mid(0, 9)));
    }

    void aRefusedKeyLeavesASelectedNameAsItWas()
    {
        table->BeginEntry(1, 99);
        table->EditNimi->setText("Ann");
        table->EditNimi->selectAll();
        // A typed key normally replaces the selection; a refused one must be stopped before that,
        // or it would erase the name.
        type("|");
        QCOMPARE(table->EditNimi->text(), QStringLiteral("Ann"));
        QCOMPARE(table->EditNimi->selectedText(), QStringLiteral("Ann"));
        // An accepted key still replaces the whole selection, so the filter has not switched off
        // normal editing.
        type("B");
        QCOMPARE(table->EditNimi->text(), QStringLiteral("B"));
    }

    void pastingKeepsTheCursorAfterThePastedText()
    {
        table->BeginEntry(1, 99);
        table->EditNimi->setText("Ann");
        table->EditNimi->setCursorPosition(1);
        paste("|x|y");
        QCOMPARE(table->EditNimi->text(), QStringLiteral("Axynn"));
        // The cursor stood at 1 and two of the four pasted characters were kept, so it ends at 3;
        // counting the dropped bars would put it at 5.
        QCOMPARE(table->EditNimi->cursorPosition(), 3);
    }

    void aMissingFileLeavesTheRowsAndCreatesNothing()
    {
        load(Standard);
        table->SetFileName("missing.kvx");
        QCOMPARE(errorOf([&] { table->LoadScores(); }), QStringLiteral("File not found"));
        // A load that fails must not blank the table: the rows of the file loaded before are still
        // shown.
        QCOMPARE(rowsOf(*table), Standard);
        QVERIFY(!dir->exists("missing.kvx"));
    }

    // Whatever makes the write fail, the error is raised, the entry stays open with its name
    // over the rows as the file holds them, nothing is left beside the table, and the same
    // entry saves the record once when the cause is gone. Run as root too: the mode bits
    // decide, not only what the system would allow.
    void aFailedSaveKeepsTheEntryAndARetrySavesItOnce_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("read-only file") << "read-only file" << "File access denied";
        QTest::newRow("read-only folder") << "read-only folder" << "File access denied";
        QTest::newRow("file size limit") << "size limit" << "Disk full";
        QTest::newRow("full file system") << "full" << "Disk full";
        QTest::newRow("read-only file system") << "read-only file system" << "File access denied";
        QTest::newRow("an I/O error") << "I/O error" << QString::fromLocal8Bit(std::strerror(EIO));
        // clang-format on
    }
    void aFailedSaveKeepsTheEntryAndARetrySavesItOnce()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QVERIFY(QDir().mkdir("fs"));
        std::unique_ptr<SmallFileSystem> fs;
        if (fault == "full" || fault == "read-only file system") {
            fs = std::make_unique<SmallFileSystem>("fs");
            if (!fs->mounted())
                QSKIP("this user cannot mount a file system");
        }
        load(Standard, "fs/t.kvx");
        table->BeginEntry(1, 99);
        type("Ann");
        const auto keptAsItWas = [&](const QString& error) {
            return error == message && entryOpen() && table->EditNimi->text() == "Ann" && rowsOf(*table) == Standard
                && dir->read("fs/t.kvx") == tableFile(Standard)
                && QDir("fs").entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).filter("t.kvx")
                == QStringList{"t.kvx"};
        };
        if (fault == "I/O error") {
            // The kernel fails the sync in a child of this test alone, which cannot undo it.
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                failSyncs(EIO);
                ::_exit(keptAsItWas(errorOf([&] { table->ButtonOKClick(table->ButtonOK); })) ? 0 : 1);
            }
            int status = -1;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == "read-only file")
                dir->chmod("fs/t.kvx", 0444);
            if (fault == "read-only folder")
                dir->chmod("fs", 0555);
            if (fault == "size limit")
                limit = std::make_unique<FileSizeLimit>(20);
            if (fault == "full")
                fs->fill();
            if (fault == "read-only file system")
                fs->setReadOnly(true);
            const QString error = errorOf([&] { table->ButtonOKClick(table->ButtonOK); });
            limit.reset();
            if (fs) {
                fs->setReadOnly(false);
                fs->makeRoom();
            }
            dir->chmod("fs", 0700);
            dir->chmod("fs/t.kvx", 0644);
            QCOMPARE(error, message);
            QVERIFY(keptAsItWas(error));
        }

        table->ButtonOKClick(table->ButtonOK);
        const QStringList saved = QStringList{"Ann|99"} + Standard.mid(0, 9);
        QCOMPARE(dir->read("fs/t.kvx"), tableFile(saved));
        QCOMPARE(rowsOf(*table), saved);
        QVERIFY(!entryOpen());
        table->ButtonOKClick(table->ButtonOK); // the entry is spent
        QCOMPARE(dir->read("fs/t.kvx"), tableFile(saved));
        QCOMPARE(QDir("fs").entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"t.kvx"});
    }

    // Two games on one data folder: the second one's table stands for the other instance.
    void aRecordIsPlacedAgainstTheFileAsItIsAtConfirmation_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("mine");
        QTest::addColumn<int>("theirs");
        QTest::addColumn<QStringList>("saved");
        // Both scores beat the tenth, which is 1. With 40 and 30 inserted, the rows with 3 and 1
        // drop out, and the names keep to their scores.
        QTest::newRow("both kept in score order")
            << QList<int>{90, 80, 70, 60, 50, 20, 10, 5, 3, 1} << 40 << 30
            << QStringList{"A|90", "B|80", "C|70", "D|60", "E|50", "Me|40", "They|30", "F|20", "G|10", "H|5"};
        // 6 beats the tenth score of 5 when the entry opens, but by the time of OK the tenth is 7
        // and the record no longer belongs.
        QTest::newRow("pushed out meanwhile: not inserted")
            << QList<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 5} << 6 << 7
            << QStringList{"A|90", "B|80", "C|70", "D|60", "E|50", "F|40", "G|30", "H|20", "I|10", "They|7"};
        // PlaceOf would still give a tie the tenth place; a confirmation asks for more than the
        // tenth score, so the record already saved stays.
        QTest::newRow("equal to the new tenth: not inserted")
            << QList<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 5} << 7 << 7
            << QStringList{"A|90", "B|80", "C|70", "D|60", "E|50", "F|40", "G|30", "H|20", "I|10", "They|7"};
        // clang-format on
    }
    void aRecordIsPlacedAgainstTheFileAsItIsAtConfirmation()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, mine);
        QFETCH(int, theirs);
        QFETCH(QStringList, saved);
        load(scoredRows(scores));
        // The place is worked out against the file as loaded, before the other table saves; it may
        // be out of date when OK comes.
        table->BeginEntry(table->PlaceOf(mine), mine);
        type("Me");

        THiScore other(nullptr);
        other.SetFileName(table->FileName());
        other.LoadScores();
        other.BeginEntry(other.PlaceOf(theirs), theirs);
        other.EditNimi->setText("They");
        // The other record is saved first, so the confirmation below meets a file that has changed
        // under the open entry.
        other.ButtonOKClick(other.ButtonOK);

        table->ButtonOKClick(table->ButtonOK);
        QCOMPARE(dir->read("t.kvx"), tableFile(saved));
        // The screen takes over the other game's rows as well, even when the own record was not
        // inserted.
        QCOMPARE(rowsOf(*table), saved);
        // A record that has been pushed out also ends its entry, since trying again could not
        // bring it in.
        QVERIFY(!entryOpen());
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
    }

    void aHeldLockIsAnErrorAndChangesNothing()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        // With no waiting time a held lock is reported at once, which keeps the test short.
        table->setLockWait(0);
        {
            // The lock's name is the table's name with .lock added. A separate QLockFile is
            // refused even within one process, so it can play the other game.
            QLockFile held(dir->path() + "/t.kvx.lock");
            QVERIFY(held.tryLock(0));
            const QString message = errorOf([&] { table->ButtonOKClick(table->ButtonOK); });
            QCOMPARE(message,
                     QStringLiteral("Tiedosto t.kvx on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen."));
            QCOMPARE(dir->read("t.kvx"), tableFile(Standard));
            // The lock is taken before anything is inserted, so the rows on screen are unchanged
            // too.
            QCOMPARE(rowsOf(*table), Standard);
            QVERIFY(entryOpen()); // the record is not lost: OK again once the other game is done
        }
        // The name and the pending score have survived the error, so a second OK is enough.
        table->ButtonOKClick(table->ButtonOK);
        QVERIFY(dir->read("t.kvx").startsWith("Ann|99\r\nA|90\r\n"));
    }

    void aLockLeftByAGameThatDiedIsTakenOver()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        // A dead owner must be noticed from the lock itself: no waiting time is given in which it
        // could grow old.
        table->setLockWait(0);
        writeStaleLock("t.kvx.lock");
        table->ButtonOKClick(table->ButtonOK);
        QVERIFY(dir->read("t.kvx").startsWith("Ann|99\r\nA|90\r\n"));
        // The lock that was taken over is removed after the save, like one the game made itself.
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
    }

    // Whatever stands under the lock's name, a confirmation answers at once (a held lock
    // after its wait) with the cause and changes nothing; once the cause is gone, the same
    // entry saves.
    void aConfirmationAnswersWhateverStandsUnderTheLock_data()
    {
        // clang-format off
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message"); // %1: the table's folder; empty: saved at once
        const QString notALock = "Tiedostoa t.kvx ei voi tallentaa: %1/t.kvx.lock ei ole Sparvikin lukko. "
                                 "Poista se ja yritä uudelleen.";
        QTest::newRow("a FIFO") << "fifo" << notALock;
        QTest::newRow("a link to /dev/zero") << "zero" << notALock;
        QTest::newRow("a folder") << "folder" << notALock;
        QTest::newRow("a dangling link") << "dangling" << notALock;
        QTest::newRow("a link to another file") << "link" << notALock;
        QTest::newRow("4 KiB + 1") << "large" << notALock;
        QTest::newRow("an unreadable file") << "unreadable"
            << "Tiedostoa t.kvx ei voi tallentaa: lukkoa %1/t.kvx.lock ei voi lukea. Poista se ja yritä uudelleen.";
        QTest::newRow("a lock left by a game that ended") << "stale" << "";
        QTest::newRow("4 KiB naming no process") << "junk" << "";
        QTest::newRow("a lock left in a folder that refuses writing") << "fixed" << "File access denied";
        QTest::newRow("a held lock") << "held"
            << "Tiedosto t.kvx on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.";
        // clang-format on
    }
    void aConfirmationAnswersWhateverStandsUnderTheLock()
    {
        QFETCH(QString, cause);
        QFETCH(QString, message);
        if (cause == "unreadable" && readsEveryFile())
            QSKIP("this user reads and removes every file");
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        const QByteArray lock = "t.kvx.lock";
        const QByteArray other = "Ann|57\r\n";
        std::unique_ptr<QLockFile> held;
        if (cause == "fifo")
            QCOMPARE(::mkfifo(lock, 0600), 0);
        if (cause == "zero")
            QCOMPARE(::symlink("/dev/zero", lock), 0);
        if (cause == "folder")
            QVERIFY(QDir().mkdir(lock));
        if (cause == "dangling")
            QCOMPARE(::symlink("nowhere", lock), 0);
        if (cause == "link") {
            dir->write("other.kvx", other);
            QCOMPARE(::symlink("other.kvx", lock), 0);
        }
        if (cause == "large")
            dir->write(lock, QByteArray(4097, '1'));
        if (cause == "junk")
            dir->write(lock, QByteArray(4096, '\xff'));
        if (cause == "stale" || cause == "fixed")
            writeStaleLock(lock);
        if (cause == "unreadable") {
            dir->write(lock, "1\n");
            dir->chmod(lock, 0);
        }
        if (cause == "fixed")
            dir->chmod(".", 0555);
        if (cause == "held") {
            held = std::make_unique<QLockFile>(dir->path() + "/" + lock);
            QVERIFY(held->tryLock(0));
        }
        table->setLockWait(cause == "held" ? 0 : 3000);

        QElapsedTimer answer;
        answer.start();
        const QString error = errorOf([&] { table->ButtonOKClick(table->ButtonOK); });
        QVERIFY2(answer.elapsed() < 1000, qPrintable(QString::number(answer.elapsed())));
        QCOMPARE(error, message.contains("%1") ? message.arg(QFileInfo(dir->path()).canonicalFilePath()) : message);
        if (!message.isEmpty()) {
            QCOMPARE(dir->read("t.kvx"), tableFile(Standard));
            QVERIFY(entryOpen());
            held.reset();
            dir->chmod(".", 0700);
            if (::unlink(lock) != 0 && cause != "held" && cause != "fixed")
                QVERIFY(QDir().rmdir(lock));
            table->ButtonOKClick(table->ButtonOK);
        }
        QVERIFY(dir->read("t.kvx").startsWith("Ann|99\r\nA|90\r\n"));
        QVERIFY(!entryOpen());
        QVERIFY(!dir->exists(lock));
        if (cause == "link")
            QCOMPARE(dir->read("other.kvx"), other);
    }

    // Another user swaps a held lock with a FIFO over and over while the player confirms:
    // each confirmation answers with what it found at the name (never waiting on the FIFO,
    // which the alarm would end), and the table stays as it was.
    void aLockExchangedWithAFifoNeverFreezesAConfirmation()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        table->setLockWait(0);
        const int held = ::open("t.kvx.lock", O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        QCOMPARE(::mkfifo("swap", 0600), 0);
        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            while (!stop)
                ::renameat2(AT_FDCWD, "t.kvx.lock", AT_FDCWD, "swap", RENAME_EXCHANGE);
        });
        const QString inUse = "Tiedosto t.kvx on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen.";
        const QString notALock =
            QString("Tiedostoa t.kvx ei voi tallentaa: %1/t.kvx.lock ei ole Sparvikin lukko. Poista se ja yritä "
                    "uudelleen.")
                .arg(QFileInfo(dir->path()).canonicalFilePath());
        QSet<QString> answers;
        for (int k = 0; k < 20000 && (k < 200 || answers.size() < 2); ++k) {
            ::alarm(5);
            answers << errorOf([&] { table->ButtonOKClick(table->ButtonOK); });
            ::alarm(0);
        }
        stop = true;
        swapper.join();
        ::close(held);
        QCOMPARE(answers, (QSet<QString>{inUse, notALock}));
        QCOMPARE(dir->read("t.kvx"), tableFile(Standard));
        QVERIFY(entryOpen());
    }

    // Two games whose data folders each link the table to one shared file share its lock,
    // so neither writes over the other's records.
    void twoGamesThroughTwoLinksToOneTableKeepEveryRecord()
    {
        for (const char* folder : {"shared", "a", "b"})
            QVERIFY(QDir().mkdir(folder));
        // Ten blank rows give each record a tenth place that is easy to beat at the start.
        dir->write("shared/t.kvx", tableFile(blankRows(10)));
        // A relative link is resolved from the folder it stands in, so ../shared leads from a and
        // from b to the same file.
        QCOMPARE(::symlink("../shared/t.kvx", "a/hiscrs.kvx"), 0);
        QCOMPARE(::symlink("../shared/t.kvx", "b/hiscrs.kvx"), 0);
        constexpr int Confirmations = 150;
        QStringList odd, even;
        // Game A gets the odd scores 1 to 299 and game B the even ones 2 to 300, so no two records
        // tie and the name follows from the score.
        for (int k = 1; k <= Confirmations; ++k)
            odd << QString::number(2 * k - 1), even << QString::number(2 * k);
        QProcess games[2];
        const QStringList names{"A", "B"};
        for (int g = 0; g < 2; ++g) {
            // Each game runs in its own folder and sees just its link, as two installations would.
            games[g].setWorkingDirectory(dir->path() + "/" + names[g].toLower());
            games[g].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Both games are started before either is waited for, so their confirmations overlap.
            games[g].start(SPARVIK_RECORD_CONFIRMER, QStringList{"hiscrs.kvx", names[g]} + (g ? even : odd));
        }
        for (QProcess& game : games) {
            QVERIFY(game.waitForFinished(60000));
            QCOMPARE(game.exitCode(), 0);
        }
        QStringList top;
        // The expected rows run from B|300 and A|299 down to A|291. This holds for any
        // interleaving, as long as neither game overwrites the other's save.
        for (int score = 2 * Confirmations; top.size() < 10; --score)
            top << QString(score % 2 ? "A|" : "B|") + QString::number(score);
        QCOMPARE(dir->read("shared/t.kvx"), tableFile(top));
        QCOMPARE(QDir("shared").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"t.kvx"});
        // A save that replaced the link instead of its target would leave the two games with
        // separate tables.
        QVERIFY(QFileInfo("a/hiscrs.kvx").isSymLink() && QFileInfo("b/hiscrs.kvx").isSymLink());
    }

    // A table deleted while its entry is open is made afresh with the record; one that is
    // there but cannot be read, or whose tenth score is no number, keeps the entry open.
    void aConfirmationOverAChangedTable_data()
    {
        // clang-format off
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted") << "deleted" << "";
        QTest::newRow("a folder in its place") << "folder" << "File access denied";
        QTest::newRow("a damaged tenth score") << "damaged" << "'abc' is not a valid integer value";
        // clang-format on
    }
    void aConfirmationOverAChangedTable()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        QByteArray bytes = tableFile(Standard);
        // The file is removed in each case, and two of them then put something else in its place.
        QVERIFY(QFile::remove("t.kvx"));
        if (change == "folder")
            QVERIFY(QDir().mkdir("t.kvx"));
        // replace changes bytes itself, so the comparison at the end expects the damaged content.
        if (change == "damaged")
            dir->write("t.kvx", bytes.replace("J|5", "J|abc"));
        QCOMPARE(errorOf([&] { table->ButtonOKClick(table->ButtonOK); }), message);
        if (change == "deleted") {
            // The standard rows still on screen must not be written back: a deleted table starts
            // again with nine blank rows under the record.
            QCOMPARE(dir->read("t.kvx"), tableFile(QStringList{"Ann|99"} + blankRows(9)));
            QCOMPARE(rowsOf(*table), QStringList{"Ann|99"} + blankRows(9));
            QVERIFY(!entryOpen());
        } else {
            QVERIFY(entryOpen());
            // Reading a folder gives no bytes, hence the empty array; the damaged file must be
            // found exactly as it was left.
            QCOMPARE(dir->read("t.kvx"), change == "folder" ? QByteArray() : bytes);
        }
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
    }

    // Alt with a key is the menu's: it types nothing, though X11 gives it the key's text.
    void altCombinationsTypeNothingInTheName()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        table->EditNimi->setText("Ann");
        table->EditNimi->setFocus();
        Keyboard::key(table->EditNimi, Qt::Key_A, Qt::AltModifier);
        Keyboard::key(table->EditNimi, Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier);
        Keyboard::key(table->EditNimi, Qt::Key_1, Qt::AltModifier);
        Keyboard::key(table->EditNimi, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(table->EditNimi->text(), QStringLiteral("Ann"));
        // A plain letter still goes in at the end, so the Alt keys have neither blocked the field
        // nor moved its cursor.
        type("e");
        clickOK();
        QVERIFY(dir->read("t.kvx").startsWith("Anne|99\r\n"));
    }

    void rowsOfOneModeNeverReachAnothersFile()
    {
        load(Standard, "hiscrs.kvx");
        // The second file has three rows; the seven it lacks must become blank and not keep D to J
        // from the first.
        load(Standard.mid(0, 3), "himemo.kvx");
        // Saving right after loading would write any leftover rows into the wrong file, where the
        // comparison finds them.
        table->SaveScores();
        QCOMPARE(dir->read("himemo.kvx"), tableFile(Standard.mid(0, 3) + blankRows(7)));
    }

    void anOpenEntryDoesNotFollowAFileNameChange()
    {
        load(Standard, "hiscrs.kvx");
        // The second file is written directly, because load would also switch the table over to
        // it.
        dir->write("himemo.kvx", tableFile(Standard));
        table->BeginEntry(1, 99);
        // Setting the name it already has is no change, so the entry stays open.
        table->SetFileName("hiscrs.kvx");
        QVERIFY(entryOpen());

        table->SetFileName("himemo.kvx");
        // The score was made for the first file, so the entry is closed instead of being carried
        // over to the second.
        QVERIFY(!table->EditNimi->isVisible() && !table->ButtonOK->isVisible());
        table->LoadScores();
        QCOMPARE(rowsOf(*table), Standard);
        QCOMPARE(dir->read("himemo.kvx"), tableFile(Standard));
    }
};

SPARVIK_TEST_MAIN(TestHighScoreTable)
#include "test_high_score_table.moc"
