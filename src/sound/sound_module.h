#pragma once

#include "platform/core/sound_device.h"

#include <QObject>

// The sound device on Qt Multimedia: each effect is a QSoundEffect.
class SoundModule : public QObject, public SoundDevice {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundDevice_iid)
    Q_INTERFACES(SoundDevice)

public:
    bool present() const override;
    QObject* load(const QString& path, QObject* owner) const override;
    void play(QObject* effect) const override;
};
