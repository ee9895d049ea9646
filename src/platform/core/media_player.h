// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// A media player on the wave-audio device: Open readies the file named by
// FileName, Play starts it and returns at once. A file that cannot be played raises
// EMCIDeviceError at Open with its cause in the player's language, as does one too large to
// hold while it plays; a FIFO or a device is refused without being waited on. Without a
// sound device the player works but stays silent.
class TMediaPlayer : public QObject {
    Q_OBJECT

public:
    explicit TMediaPlayer(QObject* owner = nullptr);
    ~TMediaPlayer() override;

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }

    // Closes the device if it is open, then opens it on the file.
    void Open();
    void Play();
    void Close();

private:
    QString fileName_;
    QString openPath_; // the absolute path while open, empty while closed; for showing only
    QObject* sound_ = nullptr; // from the sound module, while open on a device
};

// Test seam: tests see what is played and decide whether the machine has a sound device,
// so they need no sound card and nothing reaches the speakers.
namespace MediaPlayerSeam {
struct Playback {
    QString path; // absolute, as shown
    bool audible; // a sound device was there to play it
};
// While a recorder is installed, Play hands the playback to it instead of the device.
void setRecorder(std::function<void(const Playback&)> recorder);
// Overrides the device check; std::nullopt asks the system again.
void setDevicePresent(std::optional<bool> present);
} // namespace MediaPlayerSeam
