#include "sound/sound_module.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

bool SoundModule::present() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

QObject* SoundModule::load(const QString& path, QObject* owner) const
{
    auto* effect = new QSoundEffect(owner);
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}

void SoundModule::play(QObject* effect) const
{
    static_cast<QSoundEffect*>(effect)->play();
}
