// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.h"
#include "support/file_size_limit.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

// Start-up's data folder: where it goes by the XDG rules, what it is given on a first run
// and afterwards, and what is said when it cannot be had.
class TestDataFolder : public QObject {
    Q_OBJECT

    static const QStringList FirstRun;

    // Stands in for the user's home. Its path stays the same for the whole run, while init()
    // empties the folder before each test.
    QTemporaryDir home;
    QByteArray started; // the working folder before each test

    // One start-up: whether the game may start, and what it said.
    struct Start {
        bool entered;
        QString said;
    };
    // Runs one start in this process. When it succeeds, the working folder of the whole process
    // has changed, which is what workingFolder() then shows and cleanup() undoes.
    static Start start()
    {
        char* text = nullptr;
        size_t size = 0;
        std::FILE* report = open_memstream(&text, &size);
        const bool entered = DataFolder(report).enter();
        // The stream must be closed before the text is read: open_memstream promises a valid
        // pointer and size only after a flush or a close. The buffer is then the caller's to free.
        std::fclose(report);
        const QString said = QString::fromLocal8Bit(text, qsizetype(size));
        std::free(text);
        return {entered, said};
    }
    static QByteArray workingFolder()
    {
        // With a null buffer getcwd allocates one of the right length, freed below. The path stays
        // in bytes so that a name that is not UTF-8 compares exactly.
        char* folder = ::getcwd(nullptr, 0);
        const QByteArray path(folder);
        std::free(folder);
        return path;
    }
    static QByteArray shipped(const QString& name)
    {
        QFile file(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed open ends only this helper; the failure is recorded, but the calling test goes on.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString data() const { return home.filePath("data/sparvik"); }

private slots:
    // Runs before each test. The variables are set again each time because several tests change or
    // unset them, and the old folder goes so that the next start is a first run.
    void init()
    {
        started = workingFolder();
        QDir(home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(home.path()));
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    }
    // A start leaves the process inside the data folder, which the next init() deletes, so each
    // test has to end back outside it.
    void cleanup() { QCOMPARE(::chdir(started.constData()), 0); }

    void aFirstRunFillsTheFolderAndEntersIt()
    {
        const Start s = start();
        QVERIFY(s.entered);
        QCOMPARE(s.said, QString());
        QCOMPARE(workingFolder(), QFile::encodeName(data()));
        // Hidden files are listed too, so a temporary file left by the copying would fail the
        // comparison.
        QCOMPARE(QDir(data()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"claps.wav", "himemo.kvx", "hiscrs.kvx", "hitwis.kvx"}));
        for (const QString& name : FirstRun) {
            QCOMPARE(read(data() + '/' + name), shipped(name));
            // The copies must be writable by the player whatever the mode of the shipped files.
            QVERIFY(QFileInfo(data() + '/' + name).permissions() & QFile::WriteOwner);
        }
        // Neither the group nor others may read the folder: the masked bits must all be clear.
        QCOMPARE(QFileInfo(data()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QCOMPARE(shipped("hiscrs.kvx").count("\r\n"), 10);
    }

    // A table is the player's: never overwritten. A missing one comes back, and so does an
    // applause that a full disk cut short; any other sound under its name is the player's own.
    void laterRunsKeepTablesAndPutRightWhatIsMissingOrCut_data()
    {
        QTest::addColumn<QByteArray>("claps");
        QTest::addColumn<bool>("putRight");
        // The rule behind the rows is that a file is put right only when it is a shorter, exact
        // beginning of the shipped one. The first 1000 bytes are such a beginning, and so is an
        // empty file.
        QTest::newRow("cut claps.wav") << shipped("claps.wav").left(1000) << true;
        QTest::newRow("empty claps.wav") << QByteArray("") << true;
        QTest::newRow("longer claps.wav") << shipped("claps.wav") + "more" << false;
        QByteArray own = shipped("claps.wav").left(1000);
        // One flipped bit in the last of the 1000 bytes is enough to make it no beginning of the
        // shipped sound, so it is kept.
        own[999] = char(own[999] ^ 1);
        QTest::newRow("the player's shorter sound") << own << false;
        QByteArray sameSize = shipped("claps.wav");
        sameSize[44] = char(sameSize[44] ^ 1);
        QTest::newRow("the player's sound of the same size") << sameSize << false;
    }
    void laterRunsKeepTablesAndPutRightWhatIsMissingOrCut()
    {
        QFETCH(QByteArray, claps);
        QFETCH(bool, putRight);
        // The first start fills the folder, the lines after it spoil it, and the second start is
        // the one under test.
        QVERIFY(start().entered);
        write(data() + "/hiscrs.kvx", "Ann|57\r\n");
        write(data() + "/claps.wav", claps);
        QVERIFY(QFile::remove(data() + "/himemo.kvx"));
        QVERIFY(start().entered);
        QCOMPARE(read(data() + "/hiscrs.kvx"), QByteArray("Ann|57\r\n"));
        QCOMPARE(read(data() + "/himemo.kvx"), shipped("himemo.kvx"));
        QCOMPARE(read(data() + "/claps.wav"), putRight ? shipped("claps.wav") : claps);
        // Still four files: nothing was set aside under another name.
        QCOMPARE(QDir(data()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }

    void theFolderFollowsTheXdgRules_data()
    {
        QTest::addColumn<QByteArray>("xdg"); // null: unset
        QTest::addColumn<QString>("folder"); // relative to home
        QTest::newRow("XDG_DATA_HOME") << QByteArray("/data") << "data/sparvik";
        QTest::newRow("unset") << QByteArray() << ".local/share/sparvik";
        QTest::newRow("empty") << QByteArray("") << ".local/share/sparvik";
        QTest::newRow("relative") << QByteArray("data") << ".local/share/sparvik";
        QTest::newRow("trailing slash") << QByteArray("/data/") << "data/sparvik";
    }
    void theFolderFollowsTheXdgRules()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, folder);
        if (xdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg.startsWith('/') ? QFile::encodeName(home.path()) + xdg : xdg);
        QCOMPARE(::chdir(QFile::encodeName(home.path()).constData()), 0); // a relative one would land here
        QVERIFY(start().entered);
        QCOMPARE(workingFolder(), QFile::encodeName(home.filePath(folder)));
        // A relative "data" taken from the working folder would have made this folder, which may
        // exist only in the rows that expect it.
        QVERIFY(!QFileInfo::exists(home.filePath("data/sparvik")) || folder == "data/sparvik");
    }

    // The bytes of the environment are the folder's name, UTF-8 or not.
    void aFolderNamedInAnotherEncodingIsEnteredAsNamed()
    {
        // The byte e4 followed by "ta" is not valid UTF-8, so a path that went through decoded
        // text on its way would come out different.
        const QByteArray xdg = QFile::encodeName(home.path()) + "/d\xe4ta";
        qputenv("XDG_DATA_HOME", xdg);
        QVERIFY(start().entered);
        QCOMPARE(workingFolder(), xdg + "/sparvik");
        QVERIFY(QFile::exists("claps.wav"));
        // The clearing up works on raw bytes, since a decoded name may not lead back to this
        // folder. The process steps out first, and the files go before the folders, as rmdir
        // removes only empty ones.
        QCOMPARE(::chdir(started.constData()), 0);
        for (const QString& name : FirstRun)
            ::unlink((xdg + "/sparvik/" + QFile::encodeName(name)).constData());
        ::rmdir((xdg + "/sparvik").constData());
        ::rmdir(xdg.constData());
    }

    void withoutAPlaceTheGameDoesNotStartAndMakesNothing_data()
    {
        QTest::addColumn<QByteArray>("homeValue"); // null: unset
        QTest::newRow("HOME unset") << QByteArray();
        QTest::newRow("HOME empty") << QByteArray("");
        QTest::newRow("HOME relative") << QByteArray("home");
    }
    void withoutAPlaceTheGameDoesNotStartAndMakesNothing()
    {
        QFETCH(QByteArray, homeValue);
        // With this one gone, HOME alone decides.
        qunsetenv("XDG_DATA_HOME");
        if (homeValue.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", homeValue);
        QCOMPARE(::chdir(QFile::encodeName(home.path()).constData()), 0);
        // An empty HOME simply joined to the rest of the path would lead here. What was there
        // before is noted, so that a folder already on the machine does not fail the test.
        const bool rootHadOne = QFileInfo::exists("/.local/share/sparvik");
        const Start s = start();
        QVERIFY(!s.entered);
        QCOMPARE(s.said,
                 QStringLiteral("sparvik: no data folder: neither XDG_DATA_HOME nor HOME is an absolute path\n"));
        // The working folder is this home, so a relative HOME that was followed would leave
        // something here.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QFileInfo::exists("/.local/share/sparvik"), rootHadOne);
        QCOMPARE(workingFolder(), QFile::encodeName(home.path()));
    }

    void aFolderThatCannotBeMadeIsReportedAndTheGameDoesNotStart()
    {
        write(home.filePath("file"), "x");
        // A folder cannot be made beneath a plain file, not even by root, so this fails for
        // whoever runs the tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("file")));
        const Start s = start();
        QVERIFY(!s.entered);
        QCOMPARE(s.said, "sparvik: cannot create the data folder " + home.filePath("file/sparvik") + '\n');
    }

    // Checked by the mode bits too: root may write anything, yet the folder stays untouched.
    void aReadOnlyFolderIsLeftAsItIsAndReportedAndTheGameStarts()
    {
        QVERIFY(QDir().mkpath(data()));
        QVERIFY(QFile::setPermissions(data(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        const Start s = start();
        // The rights are given back before the checks, so that a failing one does not leave a
        // folder that init() cannot clear.
        QFile::setPermissions(data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(s.entered);
        QCOMPARE(s.said, "sparvik: the data folder " + data() + " is read-only: records cannot be saved\n");
        QCOMPARE(workingFolder(), QFile::encodeName(data()));
        QCOMPARE(QDir(data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // What a save of a table left when its game ended goes at the next start; whatever else
    // stands beside the tables stays.
    void aStartRemovesWhatAnEndedSaveLeftAndNothingElse()
    {
        QVERIFY(start().entered);
        const QStringList left = {"hiscrs.kvx.sparvik-Ab12Cd", "himemo.kvx.sparvik-000000",
                                  "hitwis.kvx.sparvik-zZ9yY8"};
        const QStringList kept = {"hiscrs.kvx.backup", "hiscrs.kvx.sparvik-Ab12C", "hiscrs.kvx.XyZ123",
                                  "other.kvx.sparvik-Ab12Cd"};
        for (const QString& name : left + kept)
            write(data() + '/' + name, "Ann|99\r\n");
        QVERIFY(start().entered);
        QStringList files = FirstRun + kept;
        files.sort();
        QCOMPARE(QDir(data()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    }

    // A disk that fills during the first run leaves no half-written file, and the next start
    // puts in what is missing.
    void anInterruptedFirstRunCopyLeavesNothingHalfWritten()
    {
        Start s;
        {
            // The limit lasts for this block only, so the second start below can write the sound
            // in full. The three tables fit under it; claps.wav does not.
            const FileSizeLimit limit(1000);
            s = start();
        }
        QVERIFY(s.entered);
        QCOMPARE(s.said, "sparvik: cannot put claps.wav into " + data() + '\n');
        // The cut copy must be gone under any name, hidden ones included.
        QCOMPARE(QDir(data()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"himemo.kvx", "hiscrs.kvx", "hitwis.kvx"}));
        // The second start has nothing to report, and the sound is now whole.
        QCOMPARE(start().said, QString());
        QCOMPARE(read(data() + "/claps.wav"), shipped("claps.wav"));
    }
};

// Used both to compare the copies and to clear the oddly named folder. A file added to the first
// run belongs here, in the sorted lists and in the count of four.
const QStringList TestDataFolder::FirstRun = {"hiscrs.kvx", "himemo.kvx", "hitwis.kvx", "claps.wav"};

SPARVIK_TEST_MAIN(TestDataFolder)
#include "test_data_folder.moc"
