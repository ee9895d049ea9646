// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_module.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>

namespace {

// A server that takes longer than this to answer is taken for none: the game plays on silently.
constexpr pa_usec_t ConnectTimeout = PA_USEC_PER_SEC;

// The one module, for the application's clean-up.
SoundModule* module = nullptr;

pa_sample_format_t sampleFormat(int bits)
{
    switch (bits) {
    case 8: return PA_SAMPLE_U8;
    case 16: return PA_SAMPLE_S16LE;
    case 24: return PA_SAMPLE_S24LE;
    case 32: return PA_SAMPLE_S32LE;
    }
    return PA_SAMPLE_INVALID;
}

// One sound as a playback stream, made anew at each start. Its stream is touched only with
// the loop locked, or in the loop's thread.
class Playback : public QObject {
    Q_OBJECT

public:
    Playback(const PcmWave& wave, pa_threaded_mainloop* loop, QObject* owner)
        : QObject(owner), loop_(loop),
          samples_(wave.samples), spec_{sampleFormat(wave.bitsPerSample), static_cast<uint32_t>(wave.sampleRate),
                                        static_cast<uint8_t>(std::clamp(wave.channels, 0, 255))}
    {
        // The server takes whole frames only.
        if (pa_sample_spec_valid(&spec_))
            samples_.truncate(samples_.size() - samples_.size() % static_cast<qsizetype>(pa_frame_size(&spec_)));
    }

    ~Playback() override
    {
        pa_threaded_mainloop_lock(loop_);
        stop();
        pa_threaded_mainloop_unlock(loop_);
    }

    // With the loop locked. A wave the server cannot take stays silent.
    void start(pa_context* context)
    {
        stop();
        if (!pa_sample_spec_valid(&spec_) || samples_.isEmpty())
            return;
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        stream_ = pa_stream_new_with_proplist(context, "Sparvik", &spec_, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream_)
            return;
        written_ = 0;
        pa_stream_set_write_callback(stream_, &Playback::write, this);
        if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            stop();
    }

private:
    void stop()
    {
        if (!stream_)
            return;
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))
            pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }

    static void write(pa_stream* stream, size_t wanted, void* self)
    {
        auto* const playback = static_cast<Playback*>(self);
        const size_t left = static_cast<size_t>(playback->samples_.size()) - playback->written_;
        const size_t bytes = std::min(wanted, left);
        if (bytes > 0
            && pa_stream_write(stream, playback->samples_.constData() + playback->written_, bytes, nullptr, 0,
                               PA_SEEK_RELATIVE)
                == 0)
            playback->written_ += bytes;
        if (playback->written_ < static_cast<size_t>(playback->samples_.size()))
            return;
        // All handed over: the stream goes once the server has played it out. The operation
        // holds the stream, so it outlives a stop meanwhile.
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_operation* drain = pa_stream_drain(
                stream, [](pa_stream* s, int, void*) { pa_stream_disconnect(s); }, nullptr))
            pa_operation_unref(drain);
    }

    pa_threaded_mainloop* const loop_;
    QByteArray samples_;
    const pa_sample_spec spec_;
    pa_stream* stream_ = nullptr;
    size_t written_ = 0;
};

} // namespace

SoundModule::SoundModule() : loop_(pa_threaded_mainloop_new())
{
    // The loop's thread ends with the application object: none of it outlives the program.
    // A stopped loop cannot be started again, so the sound ends there too.
    module = this;
    qAddPostRoutine([] {
        if (module)
            module->stopLoop();
    });
}

SoundModule::~SoundModule()
{
    module = nullptr;
    stopLoop();
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_free(loop_);
}

void SoundModule::stopLoop() const
{
    if (state_ == Loop::Running)
        pa_threaded_mainloop_stop(loop_);
    state_ = Loop::Stopped;
}

pa_context* SoundModule::connection() const
{
    if (state_ == Loop::NotStarted)
        state_ = pa_threaded_mainloop_start(loop_) >= 0 ? Loop::Running : Loop::Stopped;
    if (state_ == Loop::Stopped)
        return nullptr;
    pa_threaded_mainloop_lock(loop_);
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) {
        pa_threaded_mainloop_unlock(loop_);
        return context_;
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    pa_mainloop_api* const api = pa_threaded_mainloop_get_api(loop_);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Sparvik");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "sparvik");
    context_ = pa_context_new_with_proplist(api, "Sparvik", properties);
    pa_proplist_free(properties);
    bool ready = context_ != nullptr;
    if (ready) {
        auto wake = [](pa_context*, void* loop) {
            pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        };
        pa_context_set_state_callback(context_, wake, loop_);
        // A game never starts a sound server of its own.
        ready = pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    }
    if (ready) {
        const pa_usec_t deadline = pa_rtclock_now() + ConnectTimeout;
        pa_time_event* const timeout = pa_context_rttime_new(
            context_, deadline,
            [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* loop) {
                pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
            },
            loop_);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context_);
            ready = state == PA_CONTEXT_READY;
            if (ready || !PA_CONTEXT_IS_GOOD(state) || pa_rtclock_now() >= deadline)
                break;
            pa_threaded_mainloop_wait(loop_);
        }
        if (timeout)
            api->time_free(timeout);
    }
    if (context_)
        pa_context_set_state_callback(context_, nullptr, nullptr);
    if (!ready && context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(loop_);
    return context_;
}

bool SoundModule::present() const
{
    return connection() != nullptr;
}

QObject* SoundModule::load(const PcmWave& wave, QObject* owner) const
{
    return new Playback(wave, loop_, owner);
}

void SoundModule::play(QObject* sound) const
{
    if (pa_context* const server = connection()) {
        pa_threaded_mainloop_lock(loop_);
        static_cast<Playback*>(sound)->start(server);
        pa_threaded_mainloop_unlock(loop_);
    }
}

#include "sound_module.moc"
