// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_platform.h"

#include "random.h"
#include "shell_execute.h"

// Points the platform's global seams at this object's members, so calls made by the code under
// test land in its clock and lists. The recorders capture this, which is why the class cannot be
// copied.
TestPlatform::TestPlatform()
{
    Clock::setCurrent(&clock);
    RandomSeam::reset();
    setSoundsRecorded(true);
    setSoundDevice(true);
    ShellExecuteSeam::setRecorder([this](const QUrl& url) {
        // browserStarts is read at each call, so a test may change it between two openings.
        opened.append(url);
        return browserStarts;
    });
}

TestPlatform::~TestPlatform()
{
    // The recorders and the clock must be unhooked before the members they use are destroyed.
    ShellExecuteSeam::setRecorder(nullptr);
    MediaPlayerSeam::setDevicePresent(std::nullopt);
    MediaPlayerSeam::setRecorder(nullptr);
    RandomSeam::reset();
    Clock::setCurrent(nullptr);
}

void TestPlatform::setSoundDevice(bool present)
{
    MediaPlayerSeam::setDevicePresent(present);
}

void TestPlatform::setSoundsRecorded(bool recorded)
{
    if (recorded)
        MediaPlayerSeam::setRecorder([this](const MediaPlayerSeam::Playback& p) { played.append(p); });
    else
        MediaPlayerSeam::setRecorder(nullptr);
}

QStringList TestPlatform::playedPaths() const
{
    QStringList paths;
    for (const MediaPlayerSeam::Playback& p : played)
        paths.append(p.path);
    return paths;
}
