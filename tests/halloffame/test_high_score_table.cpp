// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansi_codec.h"
#include "exception.h"
#include "high_score_row.h"
#include "high_score_table.h"
#include "support/file_size_limit.h"
#include "support/keyboard.h"
#include "support/scratch_dir.h"
#include "support/test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <memory>

namespace {

// A table file of these lines, each ended by CR LF.
QByteArray tableFile(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += toAnsi(line) + "\r\n";
    return bytes;
}

QStringList blankRows(int count)
{
    return QStringList(count, QStringLiteral(" |0"));
}

// The ten rows as "name|score".
QStringList rowsOf(const THiScore& table)
{
    QStringList rows;
    for (int k = 1; k <= THiScore::RowCount; ++k)
        rows << table.row(k)->FNimi->text() + "|" + table.row(k)->FTulos->text();
    return rows;
}

// Ten rows with these scores, named A, B, C, ... from the top.
QStringList scoredRows(const QList<int>& scores)
{
    QStringList rows;
    for (int k = 0; k < scores.size(); ++k)
        rows << QString(QChar(u'A' + k)) + "|" + QString::number(scores[k]);
    return rows;
}

const QStringList Standard = scoredRows({90, 80, 70, 60, 50, 40, 30, 20, 10, 5});

template <typename Call> QString errorOf(Call call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

class TestHighScoreTable : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDir> dir;
    std::unique_ptr<THiScore> table;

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
        QTest::keySequence(table->EditNimi, QKeySequence::Paste);
    }

    void clickOK() { QTest::mouseClick(table->ButtonOK, Qt::LeftButton); }

    bool entryOpen() const { return table->EditNimi->isVisible() && table->ButtonOK->isVisible(); }

private slots:
    void init()
    {
        dir = std::make_unique<ScratchDir>();
        table = std::make_unique<THiScore>(nullptr);
        table->show();
        table->activateWindow();
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        table.reset();
        dir.reset();
    }

    void startsEmptyWithTheEntryClosed()
    {
        QCOMPARE(rowsOf(*table), blankRows(10));
        QCOMPARE(table->LowestScore(), 0);
        QCOMPARE(table->FileName(), QStringLiteral("hiscores.txt"));
        QCOMPARE(table->PendingPlace(), 0);
        QVERIFY(!table->EditNimi->isVisible() && !table->ButtonOK->isVisible());
    }

    void splitFields_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("count");
        QTest::newRow("name and score") << "Ann|57" << "|" << QStringList{"Ann", "57"} << 2;
        QTest::newRow("no separator") << "Ann 57" << "|" << QStringList{"Ann 57", ""} << 2;
        QTest::newRow("empty line") << "" << "|" << QStringList{"", ""} << 2;
        QTest::newRow("separator first") << "|57" << "|" << QStringList{"", "57"} << 2;
        QTest::newRow("separator last") << "Ann|" << "|" << QStringList{"Ann", ""} << 2;
        QTest::newRow("two separators") << "A|B|57" << "|" << QStringList{"A", "B", "57"} << 3;
        QTest::newRow("two in a row") << "A||57" << "|" << QStringList{"A", "", "57"} << 3;
        QTest::newRow("no separators cuts at semicolons") << "a;b" << "" << QStringList{"a", "b"} << 2;
        QTest::newRow("no separators, nothing to cut") << "ab" << "" << QStringList{"ab"} << 1;
        QTest::newRow("separators in turn") << "a,b;c" << ",;" << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("a skipped slot shows after the next cut") << "a;c" << ",;" << QStringList{"a", "", "c"} << 3;
        QTest::newRow("padded to one past the separators") << "abc" << ",;" << QStringList{"abc", "", ""} << 3;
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
        QStringList got{"left over"};
        QCOMPARE(THiScore::SplitFields(text, separators, got), count);
        QCOMPARE(got, fields);
    }

    // Each case loads over a full table of another mode, so rows that the file does not fill
    // show whether they were cleared.
    void loads_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        const QByteArray ten = tableFile(Standard);
        QTest::newRow("ten lines") << ten << Standard;
        QTest::newRow("no final line end") << ten.chopped(2) << Standard;
        QTest::newRow("ctrl-z after line 4") << tableFile(Standard.mid(0, 4)) + "\x1a" + tableFile(Standard.mid(4))
                                             << Standard.mid(0, 4) + blankRows(6);
        QTest::newRow("eleven lines") << ten + "K|1\r\n" << Standard;
        QTest::newRow("ten lines and an empty one") << ten + "\r\n" << Standard;
        QTest::newRow("empty file") << QByteArray() << blankRows(10);
        QTest::newRow("lines ended by lf alone") << QByteArray("A|30\nB|20\nC|10\n")
                                                 << QStringList{"A|30\nB"} + blankRows(9);
        QTest::newRow("line shapes") << QByteArray("Ann|57\r\nno bar\r\n\r\n|5\r\nEd|\r\nA|B|3\r\nF||2\r\n")
                                     << QStringList{"Ann|57", "no bar|", "|", "|5", "Ed|", "A|B", "F|"} + blankRows(3);
        QTest::newRow("single bytes") << QByteArray("\xC4\xE4nekoski|7\r\n")
                                      << QStringList{QString::fromUtf8("Äänekoski|7")} + blankRows(9);
        // clang-format on
    }
    void loads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        load(scoredRows({9, 9, 9, 9, 9, 9, 9, 9, 9, 9}), "other.kvx");
        dir->write("t.kvx", bytes);
        table->SetFileName("t.kvx");
        table->LoadScores();
        QCOMPARE(rowsOf(*table), rows);
    }

    void leadingZerosCompareAsNumbersAndSaveUnchanged()
    {
        QStringList lines = Standard;
        lines[9] = "J|007";
        load(lines);
        QCOMPARE(table->LowestScore(), 7);
        QCOMPARE(table->PlaceOf(6), 0);
        QCOMPARE(table->PlaceOf(7), 10);
        table->SaveScores();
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
        QTest::newRow("between") << standard << 55 << 5;
        QTest::newRow("equal scores: the newest ranks highest")
            << QList<int>{90, 80, 70, 70, 50, 40, 30, 20, 10, 5} << 70 << 3;
        QTest::newRow("equal to the tenth") << standard << 5 << 10;
        QTest::newRow("below the tenth") << standard << 4 << 0;
        QTest::newRow("empty table") << QList<int>(10, 0) << 0 << 1;
        QTest::newRow("negative below zero") << QList<int>(10, 0) << -1 << 0;
        // clang-format on
    }
    void placeOf()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, score);
        QFETCH(int, place);
        load(scoredRows(scores));
        QCOMPARE(table->PlaceOf(score), place);
    }

    void insertScore_data()
    {
        // clang-format off
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("at 1") << 1 << QStringList{"New|95"} + Standard.mid(0, 9);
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
        table->InsertScore(place, 95);
        QCOMPARE(rowsOf(*table), rows);
    }

    void aRecordIsEnteredAndSaved()
    {
        QStringList lines = scoredRows({90, 80, 70, 70, 50, 40, 30, 20, 10, 5});
        load(lines);
        const int place = table->PlaceOf(70);
        table->BeginEntry(place, 70);
        QVERIFY(entryOpen());
        QCOMPARE(table->PendingPlace(), 3);
        QCOMPARE(table->PendingScore(), 70);
        type("Cid");
        clickOK();

        lines.insert(2, "Cid|70");
        lines.removeLast();
        QCOMPARE(rowsOf(*table), lines);
        QCOMPARE(dir->read("t.kvx"), tableFile(lines));
        QVERIFY(!table->EditNimi->isVisible() && !table->ButtonOK->isVisible());
        // The confirmation spent the entry: nothing can enter it a second time.
        QCOMPARE(table->PendingPlace(), 0);
        const QByteArray saved = dir->read("t.kvx");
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
        QVERIFY(dir->read("t.kvx").startsWith("\xC4\xE4nekoski|99\r\nA|90\r\n"));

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
        QTest::newRow("typed separator") << "A|B" << "" << "AB";
        QTest::newRow("typed outside the code page") << QString::fromUtf8("ŁA€") << "" << QString::fromUtf8("A€");
        QTest::newRow("pasted separator and controls")
            << "" << "X|Y\tZ\r\nW\x1a\x01\x7f\u0085." << "XYZW.";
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
        QCOMPARE(dir->read("t.kvx"), tableFile(QStringList{name + "|99"} + Standard.mid(0, 9)));
    }

    void aRefusedKeyLeavesASelectedNameAsItWas()
    {
        table->BeginEntry(1, 99);
        table->EditNimi->setText("Ann");
        table->EditNimi->selectAll();
        type("|");
        QCOMPARE(table->EditNimi->text(), QStringLiteral("Ann"));
        QCOMPARE(table->EditNimi->selectedText(), QStringLiteral("Ann"));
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
        QCOMPARE(table->EditNimi->cursorPosition(), 3);
    }

    void aMissingFileLeavesTheRowsAndCreatesNothing()
    {
        load(Standard);
        table->SetFileName("missing.kvx");
        QCOMPARE(errorOf([&] { table->LoadScores(); }), QStringLiteral("File not found"));
        QCOMPARE(rowsOf(*table), Standard);
        QVERIFY(!dir->exists("missing.kvx"));
    }

    // Run as root too: the mode bits decide, not only what the system would allow.
    void aReadOnlyTableIsRefusedAndKept_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locked");
        QTest::addColumn<int>("mode");
        QTest::newRow("read-only file") << "t.kvx" << 0444;
        QTest::newRow("read-only folder") << "." << 0555;
        // clang-format on
    }
    void aReadOnlyTableIsRefusedAndKept()
    {
        QFETCH(QString, locked);
        QFETCH(int, mode);
        load(Standard);
        dir->chmod(locked, mode);
        table->BeginEntry(1, 99);
        type("Ann");
        QCOMPARE(errorOf([&] { table->ButtonOKClick(table->ButtonOK); }), QStringLiteral("File access denied"));
        dir->chmod(".", 0700);
        QCOMPARE(dir->read("t.kvx"), tableFile(Standard));
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
        QCOMPARE(rowsOf(*table).first(), QStringLiteral("Ann|99"));
        QVERIFY(!table->EditNimi->isVisible());
    }

    void aSaveThatFailsHalfWayLeavesTheOldFile()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        QString message;
        {
            const FileSizeLimit limit(20);
            message = errorOf([&] { table->ButtonOKClick(table->ButtonOK); });
        }
        QCOMPARE(message, QStringLiteral("Disk full"));
        QCOMPARE(dir->read("t.kvx"), tableFile(Standard));
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
        QCOMPARE(rowsOf(*table).first(), QStringLiteral("Ann|99"));
        QVERIFY(!table->EditNimi->isVisible());
    }

    // Two games on one data folder: the second one's table stands for the other instance.
    void aRecordIsPlacedAgainstTheFileAsItIsAtConfirmation_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("mine");
        QTest::addColumn<int>("theirs");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("both kept in score order")
            << QList<int>{90, 80, 70, 60, 50, 20, 10, 5, 3, 1} << 40 << 30
            << QStringList{"A|90", "B|80", "C|70", "D|60", "E|50", "Me|40", "They|30", "F|20", "G|10", "H|5"};
        QTest::newRow("pushed out meanwhile: not inserted")
            << QList<int>{90, 80, 70, 60, 50, 40, 30, 20, 10, 5} << 6 << 7
            << QStringList{"A|90", "B|80", "C|70", "D|60", "E|50", "F|40", "G|30", "H|20", "I|10", "They|7"};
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
        table->BeginEntry(table->PlaceOf(mine), mine);
        type("Me");

        THiScore other(nullptr);
        other.SetFileName(table->FileName());
        other.LoadScores();
        other.BeginEntry(other.PlaceOf(theirs), theirs);
        other.EditNimi->setText("They");
        other.ButtonOKClick(other.ButtonOK);

        table->ButtonOKClick(table->ButtonOK);
        QCOMPARE(dir->read("t.kvx"), tableFile(saved));
        QCOMPARE(rowsOf(*table), saved);
        QVERIFY(!entryOpen());
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
    }

    void aHeldLockIsAnErrorAndChangesNothing()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        table->setLockWait(0);
        {
            QLockFile held(dir->path() + "/t.kvx.lock");
            QVERIFY(held.tryLock(0));
            const QString message = errorOf([&] { table->ButtonOKClick(table->ButtonOK); });
            QCOMPARE(message,
                     QStringLiteral("Tiedosto t.kvx on toisen Sparvikin käytössä. Yritä hetken kuluttua uudelleen."));
            QCOMPARE(dir->read("t.kvx"), tableFile(Standard));
            QCOMPARE(rowsOf(*table), Standard);
            QVERIFY(entryOpen()); // the record is not lost: OK again once the other game is done
        }
        table->ButtonOKClick(table->ButtonOK);
        QVERIFY(dir->read("t.kvx").startsWith("Ann|99\r\nA|90\r\n"));
    }

    void aLockLeftByAGameThatDiedIsTakenOver()
    {
        load(Standard);
        table->BeginEntry(1, 99);
        type("Ann");
        table->setLockWait(0);
        // A lock as a game leaves it, but in the name of a process that no longer runs.
        QProcess gone;
        gone.start("true");
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QByteArray held;
        {
            QLockFile lock(dir->path() + "/t.kvx.lock");
            QVERIFY(lock.tryLock(0));
            held = dir->read("t.kvx.lock");
        }
        held.replace(0, held.indexOf('\n'), QByteArray::number(pid));
        dir->write("t.kvx.lock", held);
        table->ButtonOKClick(table->ButtonOK);
        QVERIFY(dir->read("t.kvx").startsWith("Ann|99\r\nA|90\r\n"));
        QCOMPARE(dir->entries(), QStringList{"t.kvx"});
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
        QTest::newRow("row 10") << bad << 50 << "'abc' is not a valid integer value"
                                << "'abc' is not a valid integer value";
        QByteArray noBar = tableFile(Standard);
        noBar.replace("J|5", "J");
        QTest::newRow("row 10 without a separator") << noBar << 50 << "'' is not a valid integer value"
                                                    << "'' is not a valid integer value";
        QByteArray row2 = tableFile(Standard);
        row2.replace("B|80", "B|x");
        QTest::newRow("row 2, not reached") << row2 << 95 << "" << "";
        QTest::newRow("row 2, reached") << row2 << 85 << "" << "'x' is not a valid integer value";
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
        dir->write("t.kvx", bytes);
        table->SetFileName("t.kvx");
        table->LoadScores();
        QCOMPARE(errorOf([&] { table->LowestScore(); }), lowestScoreError);
        QCOMPARE(errorOf([&] { table->PlaceOf(score); }), placeOfError);
    }

    void rowsOfOneModeNeverReachAnothersFile()
    {
        load(Standard, "hiscrs.kvx");
        load(Standard.mid(0, 3), "himemo.kvx");
        table->SaveScores();
        QCOMPARE(dir->read("himemo.kvx"), tableFile(Standard.mid(0, 3) + blankRows(7)));
    }

    void anOpenEntryDoesNotFollowAFileNameChange()
    {
        load(Standard, "hiscrs.kvx");
        dir->write("himemo.kvx", tableFile(Standard));
        table->BeginEntry(1, 99);
        table->SetFileName("hiscrs.kvx");
        QVERIFY(entryOpen());

        table->SetFileName("himemo.kvx");
        QVERIFY(!table->EditNimi->isVisible() && !table->ButtonOK->isVisible());
        table->LoadScores();
        QCOMPARE(rowsOf(*table), Standard);
        QCOMPARE(dir->read("himemo.kvx"), tableFile(Standard));
    }
};

SPARVIK_TEST_MAIN(TestHighScoreTable)
#include "test_high_score_table.moc"
