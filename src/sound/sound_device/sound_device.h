// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QtPlugin>

// A wave file's PCM sound, checked and read by the media player.
struct PcmWave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 (unsigned), 16, 24 or 32 (signed, little-endian)
    QByteArray samples;
};

// What the sound module gives the media player. The sound libraries live in that module
// only, loaded on the first sound, so that start-up does not pay for loading them.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Whether the machine has an audio output.
    virtual bool present() const = 0;
    // A sound readied from the wave, deleted with owner; deleting it stops it.
    virtual QObject* load(const PcmWave& wave, QObject* owner) const = 0;
    // Starts the sound from its beginning and returns at once.
    virtual void play(QObject* sound) const = 0;
};

#define SoundDevice_iid "sparvik.SoundDevice/2"
Q_DECLARE_INTERFACE(SoundDevice, SoundDevice_iid)
