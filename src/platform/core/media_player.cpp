// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_player.h"

#include "exception.h"
#include "shipped_files.h"
#include "sound_device.h"

#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(const MediaPlayerSeam::Playback&)> recorder;
std::optional<bool> devicePresentOverride;

// The sound module, loaded on the first sound and kept: beside the program, or in the
// installed tree's module folder. Null when it cannot be loaded: the game then plays on in
// silence, as without a sound device.
SoundDevice* soundDevice()
{
    static SoundDevice* const device = []() -> SoundDevice* {
        const QString file = shippedModule(QStringLiteral(SPARVIK_SOUND_MODULE_NAME));
        if (!QFileInfo::exists(file)) {
            qWarning("Sound is off: the sound module %s is missing.", qPrintable(file));
            return nullptr;
        }
        QPluginLoader loader(file);
        if (auto* found = qobject_cast<SoundDevice*>(loader.instance()))
            return found;
        qWarning("Sound is off: %s", qPrintable(loader.errorString()));
        return nullptr;
    }();
    return device;
}

bool devicePresent()
{
    if (devicePresentOverride)
        return *devicePresentOverride;
    return soundDevice() && soundDevice()->present();
}

// The whole sound is held in memory while it plays; an applause needs a fraction of this.
constexpr qint64 MaxWaveSize = qint64{16} * 1024 * 1024;
// A wave file has a handful of chunks before its sound: format, perhaps a list or a fact.
constexpr int MaxChunksBeforeData = 32;

// Why a file cannot be played.
enum class Problem {
    Missing,
    Folder,
    NotAFile,
    Unreadable,
    TooLarge,
    NotWave,
    NotPcm,
    FormatDamaged,
    NoFormat,
    NoData
};

// The messages in the order of Problem, in the player's language and naming the file.
constexpr const char* ProblemMessages[] = {
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: sitä ei ole."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: se on kansio."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: se ei ole äänitiedosto."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: sitä ei voi lukea."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: se on suurempi kuin 16 MiB."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: se ei ole WAV-tiedosto."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: sen ääni ei ole tavallista PCM-ääntä."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: sen äänimuodon kuvaus on vaurioitunut."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: siitä puuttuu äänimuodon kuvaus."),
    QT_TRANSLATE_NOOP("TMediaPlayer", "Tiedostoa %1 ei voi soittaa: siinä ei ole ääntä.")};

[[noreturn]] void refuse(const QString& shown, Problem problem)
{
    throw EMCIDeviceError(TMediaPlayer::tr(ProblemMessages[static_cast<int>(problem)]).arg(shown));
}

// Opened once, without blocking, and judged by what was opened: a name looked at first and
// opened afterwards may meanwhile name a FIFO, whose opening would wait for a writer.
void openWave(QFile& file, const QString& name, const QString& shown)
{
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            refuse(shown, Problem::Missing);
        // A socket, or a device without its driver.
        refuse(shown, error == ENXIO || error == ENODEV ? Problem::NotAFile : Problem::Unreadable);
    }
    struct stat status { };
    const bool known = ::fstat(fd, &status) == 0;
    std::optional<Problem> problem;
    if (!known)
        problem = Problem::Unreadable;
    else if (S_ISDIR(status.st_mode))
        problem = Problem::Folder;
    else if (!S_ISREG(status.st_mode))
        problem = Problem::NotAFile;
    else if (status.st_size > MaxWaveSize)
        problem = Problem::TooLarge;
    if (problem || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refuse(shown, problem.value_or(Problem::Unreadable));
    }
}

// The file is checked and read here, so that Open fails at once, with the reason, as a
// device would. It is opened by `name` as given; `shown` only names it in the messages.
PcmWave readWave(const QString& name, const QString& shown)
{
    QFile file;
    openWave(file, name, shown);

    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        refuse(shown, Problem::NotWave);

    PcmWave wave;
    for (int chunks = 0;; ++chunks) {
        const QByteArray header = file.read(8);
        const bool pcm = wave.channels > 0;
        if (header.size() < 8 || (header.startsWith("data") && !pcm))
            refuse(shown, pcm ? Problem::NoData : Problem::NoFormat);
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("data")) {
            // A data chunk cut short plays what there is.
            wave.samples = file.read(std::min<qint64>(size, file.size() - file.pos()));
            return wave;
        }
        if (chunks == MaxChunksBeforeData)
            refuse(shown, Problem::NoData);
        const qint64 next = file.pos() + size + (size & 1); // chunks are padded to even length
        if (header.startsWith("fmt ")) {
            const QByteArray fmt = file.read(16);
            if (size < 16 || fmt.size() < 16)
                refuse(shown, Problem::FormatDamaged);
            const auto format = qFromLittleEndian<quint16>(fmt.constData());
            const auto channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const auto rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const auto bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            if (format != 1 || channels == 0 || rate == 0 || rate > INT_MAX
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                refuse(shown, Problem::NotPcm);
            wave.channels = channels;
            wave.sampleRate = static_cast<int>(rate);
            wave.bitsPerSample = bits;
        }
        file.seek(next);
    }
}

} // namespace

TMediaPlayer::TMediaPlayer(QObject* owner) : QObject(owner)
{
}

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::Open()
{
    Close();
    if (fileName_.isEmpty())
        throw EMCIDeviceError(tr("Ääntä ei voi soittaa: äänitiedostoa ei ole nimetty."));
    // The file is opened by its name as given, which the system resolves against the current
    // folder: an absolute path made through a QString would lose a folder name that is not
    // UTF-8.
    const QString shown = QFileInfo(fileName_).absoluteFilePath();
    const PcmWave wave = readWave(fileName_, shown);
    if (SoundDevice* const device = recorder ? nullptr : soundDevice(); device && devicePresent()) {
        sound_ = device->load(wave, this);
        sound_->setObjectName(shown); // what it plays, for a look from outside
    }
    openPath_ = shown;
}

void TMediaPlayer::Play()
{
    if (openPath_.isEmpty())
        throw EMCIDeviceError(tr("Ääntä ei voi soittaa: soitinta ei ole avattu."));
    if (recorder)
        recorder({openPath_, devicePresent()});
    else if (sound_)
        soundDevice()->play(sound_);
}

void TMediaPlayer::Close()
{
    delete sound_;
    sound_ = nullptr;
    openPath_.clear();
}

void MediaPlayerSeam::setRecorder(std::function<void(const Playback&)> r)
{
    recorder = std::move(r);
}

void MediaPlayerSeam::setDevicePresent(std::optional<bool> present)
{
    devicePresentOverride = present;
}
