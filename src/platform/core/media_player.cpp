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
#include <climits>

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

[[noreturn]] void refuse(const QString& path, const QString& problem)
{
    throw EMCIDeviceError(QStringLiteral("Cannot play %1: %2.").arg(path, problem));
}

// The whole sound is held in memory while it plays; an applause needs a fraction of this.
constexpr qint64 MaxWaveSize = 16 * 1024 * 1024;
// A wave file has a handful of chunks before its sound: format, perhaps a list or a fact.
constexpr int MaxChunksBeforeData = 32;

// The file is checked and read here, so that Open fails at once, with the reason, as a
// device would. It is opened by `name` as given; `shown` only names it in the messages.
PcmWave readWave(const QString& name, const QString& shown)
{
    if (!QFileInfo(name).isFile())
        refuse(shown, QStringLiteral("the file does not exist"));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        refuse(shown, QStringLiteral("the file cannot be read"));
    if (file.size() > MaxWaveSize)
        refuse(shown, QStringLiteral("it is too large"));

    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        refuse(shown, QStringLiteral("it is not a wave file"));

    PcmWave wave;
    for (int chunks = 0;; ++chunks) {
        const QByteArray header = file.read(8);
        const bool pcm = wave.channels > 0;
        if (header.size() < 8 || (header.startsWith("data") && !pcm))
            refuse(shown, pcm ? QStringLiteral("it holds no sound data") : QStringLiteral("it has no sound format"));
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("data")) {
            // A data chunk cut short plays what there is.
            wave.samples = file.read(std::min<qint64>(size, file.size() - file.pos()));
            return wave;
        }
        if (chunks == MaxChunksBeforeData)
            refuse(shown, QStringLiteral("it holds no sound data"));
        const qint64 next = file.pos() + size + (size & 1); // chunks are padded to even length
        if (header.startsWith("fmt ")) {
            const QByteArray fmt = file.read(16);
            if (size < 16 || fmt.size() < 16)
                refuse(shown, QStringLiteral("its sound format is damaged"));
            const auto format = qFromLittleEndian<quint16>(fmt.constData());
            const auto channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const auto rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const auto bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            if (format != 1 || channels == 0 || rate == 0 || rate > INT_MAX
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                refuse(shown, QStringLiteral("its sound is not plain PCM audio"));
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
        throw EMCIDeviceError(QStringLiteral("Cannot play: no sound file is named."));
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
        throw EMCIDeviceError(QStringLiteral("Cannot play: the media player is not open."));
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
