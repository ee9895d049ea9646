// SPDX-License-Identifier: GPL-3.0-or-later
#include "exception.h"
#include "media_player.h"
#include "support/file_modes.h"
#include "support/test_main.h"
#include "support/test_platform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    return id + le32(body.size()) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray fmtChunk(quint16 format, quint16 bits)
{
    const quint16 channels = 1;
    const quint32 rate = 8000;
    return chunk("fmt ",
                 le16(format) + le16(channels) + le32(rate) + le32(rate * bits / 8) + le16(bits / 8) + le16(bits));
}

QByteArray wave(const QByteArray& chunks)
{
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

QByteArray goodWave()
{
    // An odd-sized chunk before the format makes the reader honour the padding.
    return wave(chunk("LIST", "INFOx") + fmtChunk(1, 16) + chunk("data", QByteArray(800, '\0')));
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString oldCurrent;
    std::optional<TestPlatform> platform;

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return name;
    }

private slots:
    void initTestCase()
    {
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path()); // the game names its wave file relative to here
    }
    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }
    void init() { platform.emplace(); }
    void cleanup() { platform.reset(); }

    // Each cause said as it is, in the player's language; a FIFO or a device is refused at
    // once, never waited on or read.
    void aFileThatCannotBePlayedFailsAtOpenSayingWhy_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::addColumn<QString>("problem");
        const QString lead = QStringLiteral("Tiedostoa %1 ei voi soittaa: ");
        QTest::newRow("missing") << "claps.wav" << QByteArray() << lead + "sitä ei ole.";
        QTest::newRow("in a missing folder") << "gone/claps.wav" << QByteArray() << lead + "sitä ei ole.";
        QTest::newRow("folder") << "sounds" << QByteArray() << lead + "se on kansio.";
        QTest::newRow("FIFO") << "fifo.wav" << QByteArray() << lead + "se ei ole äänitiedosto.";
        QTest::newRow("device") << "/dev/zero" << QByteArray() << lead + "se ei ole äänitiedosto.";
        QTest::newRow("link to a device") << "zero.wav" << QByteArray() << lead + "se ei ole äänitiedosto.";
        QTest::newRow("unreadable") << "locked.wav" << goodWave() << lead + "sitä ei voi lukea.";
        QTest::newRow("empty") << "empty.wav" << QByteArray("") << lead + "se ei ole WAV-tiedosto.";
        QTest::newRow("text") << "text.wav" << QByteArray("hello, world\r\n") << lead + "se ei ole WAV-tiedosto.";
        QTest::newRow("riff but not wave") << "avi.wav" << QByteArray("RIFF\x04\0\0\0AVI ", 12)
                                           << lead + "se ei ole WAV-tiedosto.";
        QTest::newRow("compressed") << "mp3.wav" << wave(fmtChunk(0x55, 16) + chunk("data", "xx"))
                                    << lead + "sen ääni ei ole tavallista PCM-ääntä.";
        QTest::newRow("odd sample size") << "12bit.wav" << wave(fmtChunk(1, 12) + chunk("data", "xx"))
                                         << lead + "sen ääni ei ole tavallista PCM-ääntä.";
        QTest::newRow("short format") << "short.wav" << wave(chunk("fmt ", "\x01\0\x01\0"))
                                      << lead + "sen äänimuodon kuvaus on vaurioitunut.";
        QTest::newRow("data before format") << "order.wav" << wave(chunk("data", "xx") + fmtChunk(1, 16))
                                            << lead + "siitä puuttuu äänimuodon kuvaus.";
        QTest::newRow("no data") << "nodata.wav" << wave(fmtChunk(1, 16)) << lead + "siinä ei ole ääntä.";
        QTest::newRow("cut in a chunk") << "cut.wav" << wave(fmtChunk(1, 16)).left(30)
                                        << lead + "sen äänimuodon kuvaus on vaurioitunut.";
        QByteArray chunks = fmtChunk(1, 16);
        for (int i = 0; i < 40; ++i)
            chunks += chunk("junk", "");
        QTest::newRow("chunk after chunk") << "junk.wav" << wave(chunks + chunk("data", "xx"))
                                           << lead + "siinä ei ole ääntä.";
        // Sparse: its header, then zeros to 4 GiB, which read as empty chunks without end.
        QTest::newRow("4 GiB") << "huge.wav" << wave(fmtChunk(1, 16)) + QByteArray(1, '\0')
                               << lead + "se on suurempi kuin 16 MiB.";
        // clang-format on
    }
    void aFileThatCannotBePlayedFailsAtOpenSayingWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        if (name == "locked.wav" && readsEveryFile())
            QSKIP("this user reads every file");
        if (name == "sounds")
            QDir(dir.path()).mkdir(name);
        else if (name == "fifo.wav")
            QCOMPARE(mkfifo(qPrintable(dir.filePath(name)), 0600), 0);
        else if (name == "zero.wav")
            QVERIFY(QFile::link("/dev/zero", dir.filePath(name)));
        else if (!bytes.isNull())
            write(name, bytes);
        if (name == "huge.wav")
            QVERIFY(QFile::resize(dir.filePath(name), qint64(4) << 30));
        if (name == "locked.wav")
            QFile::setPermissions(dir.filePath(name), QFileDevice::WriteOwner);

        TMediaPlayer player;
        player.SetFileName(name);
        try {
            player.Open();
            QFAIL("Open accepted the file");
        } catch (const EMCIDeviceError& e) {
            QCOMPARE(e.Message(), problem.arg(QDir(dir.path()).absoluteFilePath(name)));
        }
        QVERIFY(platform->played.isEmpty());
    }

    void aGoodFileIsPlayedEachTimeItIsOpenedAndPlayed()
    {
        TMediaPlayer player;
        player.SetFileName(write("claps.wav", goodWave()));
        player.Open();
        QVERIFY(platform->played.isEmpty()); // opening plays nothing
        player.Play();
        player.Open(); // reopening closes first
        player.Play();
        QCOMPARE(platform->played.size(), 2);
        for (const auto& p : platform->played) {
            QCOMPARE(p.path, dir.filePath("claps.wav"));
            QVERIFY(p.audible);
        }
    }

    void aFailedOpenLeavesThePlayerClosed()
    {
        TMediaPlayer player;
        player.SetFileName(write("claps.wav", goodWave()));
        player.Open();
        player.SetFileName("gone.wav");
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, player.Open());
        // The earlier file is not played in place of the one that failed.
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, player.Play());
        QVERIFY(platform->played.isEmpty());
    }

    void withoutASoundDeviceItPlaysSilently()
    {
        platform->setSoundsRecorded(false);
        platform->setSoundDevice(false);
        TMediaPlayer player;
        player.SetFileName(write("claps.wav", goodWave()));
        player.Open();
        player.Play();
        QVERIFY(!player.findChild<QObject*>());

        // and a recorder hears it as silent
        platform->setSoundsRecorded(true);
        player.Play();
        QCOMPARE(platform->played.size(), 1);
        QVERIFY(!platform->played[0].audible);
    }

    // The sound module comes in on the first sound; a device gets the file readied, and
    // closing lets it go.
    void withASoundDeviceTheFileIsReadiedOnIt()
    {
        platform->setSoundsRecorded(false);
        TMediaPlayer player;
        player.SetFileName(write("claps.wav", goodWave()));
        player.Open();
        QVERIFY(player.findChild<QObject*>(dir.filePath("claps.wav")));
        player.Close();
        QVERIFY(!player.findChild<QObject*>());
    }

    // The file is found by its name in the current folder, whose own name stays bytes.
    void aFolderNamedInAnotherEncodingStillPlays()
    {
        platform->setSoundsRecorded(false);
        const QByteArray folder = QFile::encodeName(dir.path()) + "/d\xe4ta";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        QVERIFY(QFile::copy(QStringLiteral(SPARVIK_SOURCE_DIR "/resources/firstrun/claps.wav"), "applause.wav"));
        {
            TMediaPlayer player;
            player.SetFileName("applause.wav");
            player.Open(); // reads the sound, or fails saying why
            QVERIFY(player.findChild<QObject*>());
        }
        ::unlink("applause.wav");
        QVERIFY(QDir::setCurrent(dir.path()));
        ::rmdir(folder.constData());
    }

    void aBadFileIsStillReportedWithoutASoundDevice()
    {
        platform->setSoundDevice(false);
        TMediaPlayer player;
        player.SetFileName("missing.wav");
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, player.Open());
    }
};

SPARVIK_TEST_MAIN(TestMediaPlayer)
#include "test_media_player.moc"
