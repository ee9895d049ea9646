/*
 * Runs the launcher script as a separate process, once for each state of the data folder, and
 * checks what it leaves behind. Each row of the data table names a state, which the test sets up
 * in a scratch folder of its own before starting the launcher with XDG_DATA_HOME pointing there.
 * It then compares the exit code, both output streams, the list of files and their contents with
 * what the row expects.
 */
#include "support/scratch_dir.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/stat.h>

// The launcher in the ways a data folder can be: missing, holding the player's tables,
// read-only, impossible to create. The game it starts is a stand-in that tells where it runs.
class TestLauncher : public QObject {
    Q_OBJECT

    static QString firstRun() { return QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun"); }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A missing file thus reads differently from an empty one, and a failed comparison shows
        // which it was.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // The launcher as the build makes it, starting the stand-in instead of the game.
    static QString makeLauncher(const ScratchDir& dir)
    {
        dir.write("game", "#!/bin/sh\npwd\n");
        QByteArray script = read(QStringLiteral(SPARVIK_SOURCE_DIR "/scripts/sparvik-launcher.in"));
        // The script is handled as bytes, so the paths are put in as the file system encodes them.
        script.replace("@SPARVIK_FIRST_RUN_DIR@", QFile::encodeName(firstRun()));
        script.replace("@SPARVIK_PROGRAM@", QFile::encodeName(dir.path() + "/game"));
        dir.write("launcher", script);
        dir.chmod("game", 0755);
        dir.chmod("launcher", 0755);
        return dir.path() + "/launcher";
    }

private slots:
    void theGameStartsInTheDataFolderOrTheLauncherSaysWhyNot_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("complaint");
        QTest::addColumn<QStringList>("files");
        const QStringList all = {"claps.wav", "himemo.kvx", "hiscrs.kvx", "hitwis.kvx"};
        QTest::newRow("first run") << "none" << 0 << "" << all;
        QTest::newRow("the player's tables") << "own table" << 0 << "" << all;
        // The %1 is filled in by the test, since the scratch folder does not exist yet. Only the
        // player's table is expected, as the missing files cannot be added to a read-only folder.
        QTest::newRow("read-only folder") << "read-only" << 0
                                          << "sparvik: the data folder %1 is read-only: records cannot be saved\n"
                                          << QStringList{"hiscrs.kvx"};
        QTest::newRow("no folder possible") << "blocked" << 1 << "sparvik: cannot create the data folder %1\n"
                                            << QStringList{};
    }
    void theGameStartsInTheDataFolderOrTheLauncherSaysWhyNot()
    {
        QFETCH(QString, setUp);
        QFETCH(int, exitCode);
        QFETCH(QString, complaint);
        QFETCH(QStringList, files);
        ScratchDir dir;
        const QString launcher = makeLauncher(dir);
        const QString data = dir.path() + "/share/sparvik";
        const QByteArray ownTable = "Ann|57\r\n";
        if (setUp == "blocked") {
            // A plain file in the way stops the folder from being made whatever rights the user
            // has, where permission bits would not stop root.
            dir.write("share", "a file where the folder would be");
        } else if (setUp != "none") {
            QVERIFY(QDir().mkpath(data));
            dir.write("share/sparvik/hiscrs.kvx", ownTable);
            // Only after the table is written, which needs a writable folder.
            if (setUp == "read-only")
                dir.chmod("share/sparvik", 0555);
        }

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dir.path() + "/share");
        process.setProcessEnvironment(env);
        process.start(launcher, {});
        QVERIFY(process.waitForFinished());
        // Made writable again so that the scratch folder can be removed, and before the first
        // comparison, because a failed QCOMPARE leaves the function at once.
        if (setUp == "read-only")
            dir.chmod("share/sparvik", 0700);

        QCOMPARE(process.exitCode(), exitCode);
        // An empty complaint skips arg(), which warns when there is no %1 to replace.
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), complaint.isEmpty() ? complaint : complaint.arg(data));
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), exitCode == 0 ? data + "\n" : QString());
        // Sorted by name to match the order in the table; a folder that does not exist gives an
        // empty list.
        QCOMPARE(QDir(data).entryList(QDir::Files, QDir::Name), files);
        if (setUp != "none" && exitCode == 0)
            QCOMPARE(read(data + "/hiscrs.kvx"), ownTable); // never overwritten
        for (const QString& name : files) {
            // Files the player did not have must equal the first-run ones; his own table was
            // compared above.
            if (name != "hiscrs.kvx" || setUp == "none")
                QCOMPARE(read(data + "/" + name), read(firstRun() + "/" + name));
            // The game must be able to save into its copies, whatever the permissions of the
            // first-run files.
            QVERIFY(QFileInfo(data + "/" + name).permissions() & QFile::WriteOwner);
        }
    }
};

SPARVIK_TEST_MAIN(TestLauncher)
#include "test_launcher.moc"
