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

/// Takes out any offset, and thins what lies below the corner by 6 dB an octave.
void cutBass(Sound& sound, double cornerHertz);

/// Cuts off what stays under `frontFloor` at the start and under `backFloor` at the end, in decibels of full scale,
/// but for `margin` seconds on either side. Throws on silence.
void trim(Sound& sound, double frontFloor, double backFloor, double margin);

void fade(Sound& sound, double inSeconds, double outSeconds);

/// Brings the mean power, pauses aside, to `loudness`, and eases any peak above `ceiling` down to it. Both are in
/// decibels of full scale.
void level(Sound& sound, double loudness, double ceiling);

/// Raises each moment that is softer than `knee` halfway to it, by at most `most` decibels.
void liftSoftMoments(Sound& sound, double knee, double most);

/// Mono speech at `speed` times the pace and the same pitch.
Sound hurried(const Sound& speech, double speed);

/// Lets the end die away as a spoken word does: over its last `seconds`, no moment stays louder than a line that falls
/// from the loudest moment by `depth` decibels. An ending that is already soft enough is left as it is.
void dieAway(Sound& sound, double seconds, double depth);

/// Cuts the sound once it has fallen `depth` decibels below its loudest stretch of `seconds`, fading out over the
/// last of those stretches.
void endWhenQuiet(Sound& sound, double depth, double seconds);

// Measures, in decibels of full scale, of what a listener hears. All channels count together.

/// The level of each stretch of `seconds` in turn, every `step` seconds.
std::vector<double> levelsOf(const Sound& sound, double seconds, double step);
/// The level of the loudest stretch of `seconds`, looked for every 5 ms.
double loudestLevel(const Sound& sound, double seconds);
/// The level that the share `share` of the sound's stretches of `seconds`, side by side, stay under.
double levelAtShare(const Sound& sound, double seconds, double share);
/// How far the end of a sound lies below its loudest 20 ms: the 20 ms before its last 12 ms of sound, which is what a
/// fade-out takes. A word that is cut off while it still sounds ends within 20 dB of its peak; a spoken one 25 to 35.
double endingDepth(const Sound& sound);

} // namespace bake
