// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the applause that plays when the hall of fame opens: a crowd of clappers,
// each clapping at their own pace and pitch, coming in over the first half second and
// dropping out towards the end. 16-bit PCM, mono, 22050 Hz, three seconds.
//
// Re-run after changing it, from the repository root:
//   cmake -S . -B build-tools -DSPARVIK_BUILD_TOOLS=ON && cmake --build build-tools --target sparvik-applause
//   build-tools/tools/sparvik-applause resources
// The output is deterministic (fixed seed); commit the changed resources/firstrun/claps.wav.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Seconds = 3.0;
constexpr int Clappers = 60;
constexpr std::uintmax_t MaxBytes = 300 * 1024;

// Uniform in [lo, hi). Drawn from the engine's raw output, whose sequence the language
// fixes, so that every library gives the same sound.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) { }
    double operator()(double lo, double hi) { return lo + (hi - lo) * (engine_() / 4294967296.0); }

private:
    std::mt19937 engine_;
};

// One clap: a noise burst through a resonant band-pass at `pitch` Hz, rising in about a
// millisecond and dying away with time constant `decay` seconds, added into `out`.
void addClap(std::vector<double>& out, double start, double pitch, double decay, double gain, Dice& dice)
{
    // Band-pass biquad, constant 0 dB peak gain.
    const double w = 2 * std::numbers::pi * pitch / Rate;
    const double alpha = std::sin(w) / (2 * 1.4);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    const double attack = dice(0.0006, 0.0015);
    const int first = int(start * Rate);
    const int length = int((attack + 7 * decay) * Rate);
    for (int i = 0; i < length && first + i < int(out.size()); ++i) {
        const double t = double(i) / Rate;
        const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        const double x = dice(-1.0, 1.0);
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        // A little of the unfiltered noise gives the slap its crack.
        out[first + i] += gain * envelope * (y + 0.25 * x);
    }
}

std::vector<double> crowd()
{
    Dice dice(20010124u);
    std::vector<double> mix(std::size_t(Seconds * Rate), 0.0);
    for (int c = 0; c < Clappers; ++c) {
        const double pitch = dice(700, 2600);
        const double pace = dice(3.2, 6.0); // claps per second
        const double gain = dice(0.25, 1.0); // nearer and farther hands
        const double decay = dice(0.006, 0.018);
        const double enter = dice(0.0, 0.5) * dice(0.3, 1.0);
        const double leave = dice(1.9, 2.85);
        for (double t = enter; t < leave; t += (1.0 / pace) * dice(0.85, 1.15))
            addClap(mix, t + dice(0.0, 0.01), pitch * dice(0.9, 1.1), decay, gain * dice(0.7, 1.0), dice);
    }
    return mix;
}

// A few short feedback echoes place the crowd in a hall rather than in a box.
void addRoom(std::vector<double>& samples)
{
    const int delays[] = {int(0.0297 * Rate), int(0.0371 * Rate), int(0.0411 * Rate), int(0.0437 * Rate)};
    std::vector<double> wet(samples.size(), 0.0);
    for (int d : delays) {
        std::vector<double> comb(samples.size(), 0.0);
        for (std::size_t i = 0; i < samples.size(); ++i)
            comb[i] = samples[i] + (i >= std::size_t(d) ? 0.6 * comb[i - d] : 0.0);
        for (std::size_t i = 0; i < samples.size(); ++i)
            wet[i] += comb[i] / std::size(delays);
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += 0.35 * wet[i];
}

// Swell in, then fade out over the last 0.7 s to silence at the very end.
void shape(std::vector<double>& samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / Rate;
        const double swell = std::min(1.0, 0.35 + 0.65 * t / 0.6);
        const double fade = std::clamp((Seconds - t) / 0.7, 0.0, 1.0);
        samples[i] *= swell * fade * fade;
    }
}

std::vector<std::int16_t> toPcm(const std::vector<double>& samples)
{
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double scale = peak > 0 ? 0.89 * 32767 / peak : 0.0; // peak at -1 dBFS
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples)
        pcm.push_back(std::int16_t(std::lround(s * scale)));
    return pcm;
}

void put16(std::ofstream& f, std::uint16_t v)
{
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v)
{
    put16(f, std::uint16_t(v & 0xFFFF));
    put16(f, std::uint16_t(v >> 16));
}

bool writeWave(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    const auto data = std::uint32_t(pcm.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, Rate);
    put32(f, Rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, data);
    for (std::int16_t s : pcm)
        put16(f, std::uint16_t(s));
    return bool(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sparvik-applause <resources folder>\n");
        return 2;
    }
    const std::filesystem::path path = std::filesystem::path(argv[1]) / "firstrun" / "claps.wav";
    std::vector<double> samples = crowd();
    addRoom(samples);
    shape(samples);
    const std::vector<std::int16_t> pcm = toPcm(samples);
    if (!writeWave(path, pcm)) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return 1;
    }
    const std::uintmax_t bytes = std::filesystem::file_size(path);
    if (bytes != 44 + pcm.size() * 2 || bytes > MaxBytes) {
        std::fprintf(stderr, "%s: written as %ju bytes\n", path.c_str(), bytes);
        return 1;
    }
    return 0;
}
