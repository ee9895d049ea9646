#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

// What the sound module gives the media player. Qt Multimedia and the sound libraries under
// it live in that module only, loaded on the first sound, so that start-up does not pay for
// loading them.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Whether the machine has an audio output.
    virtual bool present() const = 0;
    // An effect readied on the wave file at path (a relative one from the current folder),
    // deleted with owner.
    virtual QObject* load(const QString& path, QObject* owner) const = 0;
    virtual void play(QObject* effect) const = 0;
};

#define SoundDevice_iid "sparvik.SoundDevice/1"
Q_DECLARE_INTERFACE(SoundDevice, SoundDevice_iid)
