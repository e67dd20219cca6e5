// Audio in memory, and the steps that make it fit to be heard.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// The rate at which the app mixes, so that it never has to resample.
inline constexpr int mixerRate = 44100;

struct Sound {
    int rate = mixerRate;
    int channels = 1;
    /// Interleaved, with full scale at 1.
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    std::size_t framesIn(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

/// Takes out any offset, and the hum below what a small loudspeaker plays.
void removeRumble(Sound& sound);

/// Cuts off what, at either end, is more than the given decibels below the loudest moment. Throws on silence.
void trim(Sound& sound, double frontDepth, double backDepth);

void fade(Sound& sound, double inSeconds, double outSeconds);

/// Brings the mean power, pauses aside, to `loudness`, and eases any peak above `ceiling` down to it. Both are in
/// decibels of full scale.
void level(Sound& sound, double loudness, double ceiling);

/// Mono speech at `speed` times the pace and the same pitch.
Sound hurried(const Sound& speech, double speed);

} // namespace bake
