// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "media_player.h"
#include "support/modal_script.h"
#include "support/virtual_clock.h"

#include <QList>
#include <QUrl>

// Every seam of the platform, installed together for the object's life and removed
// together: time runs on `clock`, randomness starts from the generator's own state (a test
// seeds it or scripts its draws), modal windows go to `modals`, sounds are recorded in
// `played` on a machine with a sound device, and web addresses are recorded in `opened`,
// so no sound and no browser leaves the test. Make it before the objects under test.
class TestPlatform {
public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    VirtualClock clock;
    ModalScript modals;
    QList<MediaPlayerSeam::Playback> played;
    QList<QUrl> opened;
    // Whether a browser starts for the addresses opened.
    bool browserStarts = true;

    // Whether the machine has a sound device to play on.
    void setSoundDevice(bool present);
    // Hands sounds to the sound module instead of `played` (the media player's own tests).
    void setSoundsRecorded(bool recorded);
    // The paths in `played`, in order.
    QStringList playedPaths() const;
};
