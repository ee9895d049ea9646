#include "support/test_platform.h"

#include "platform/core/random.h"
#include "platform/gui/shell_execute.h"

TestPlatform::TestPlatform()
{
    Clock::setCurrent(&clock);
    RandomSeam::Reset();
    setSoundsRecorded(true);
    setSoundDevice(true);
    ShellExecuteSeam::SetRecorder([this](const QUrl& url) { opened.append(url); });
}

TestPlatform::~TestPlatform()
{
    ShellExecuteSeam::SetRecorder(nullptr);
    MediaPlayerSeam::SetDevicePresent(std::nullopt);
    MediaPlayerSeam::SetRecorder(nullptr);
    RandomSeam::Reset();
    Clock::setCurrent(nullptr);
}

void TestPlatform::setSoundDevice(bool present)
{
    MediaPlayerSeam::SetDevicePresent(present);
}

void TestPlatform::setSoundsRecorded(bool recorded)
{
    if (recorded)
        MediaPlayerSeam::SetRecorder([this](const MediaPlayerSeam::Playback& p) { played.append(p); });
    else
        MediaPlayerSeam::SetRecorder(nullptr);
}

QStringList TestPlatform::playedPaths() const
{
    QStringList paths;
    for (const MediaPlayerSeam::Playback& p : played)
        paths.append(p.path);
    return paths;
}
