// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_device.h"

#include <QObject>

struct pa_context;
struct pa_threaded_mainloop;

// The sound device on the sound server's own client library (PulseAudio or PipeWire's
// server for it): one connection for the process, each sound a playback stream that the
// mixer shows as Sparvik's, in the game role.
class SoundModule : public QObject, public SoundDevice {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundDevice_iid)
    Q_INTERFACES(SoundDevice)

public:
    SoundModule();
    ~SoundModule() override;

    bool present() const override;
    QObject* load(const PcmWave& wave, QObject* owner) const override;
    void play(QObject* sound) const override;

private:
    enum class Loop { NotStarted, Running, Stopped };

    // The connection, made or made again when it is not ready, the loop's thread started at
    // the first; null without a server. Called with the loop unlocked.
    pa_context* connection() const;
    void stopLoop() const;

    pa_threaded_mainloop* loop_;
    mutable pa_context* context_ = nullptr;
    mutable Loop state_ = Loop::NotStarted;
};
