/*
 * Shapes and measures sounds whose float samples lie interleaved by channel. Several functions
 * work on moments of 5 ms: they measure the power of each, derive a gain from it and apply that
 * gain with a glide. Power is the mean square, so gains for samples are square roots of power
 * ratios. Levels and depths are in decibels and times in seconds. Measuring by moments throws when
 * the sound is silent, which also keeps later divisions by power meaningful.
 */
#include "bake/sound/Sound.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr double momentSeconds = 0.005;
// As a mean square, this is -90 dB. It also keeps divisors above zero.
constexpr double silentPower = 1e-9;

// Gives a ratio of powers, not of amplitudes: -20 dB is 0.01, for which samples are scaled by 0.1.
double powerOf(double decibels) {
    return std::pow(10, decibels / 10);
}

/// From 0 to 1, with no corner at either end.
float smoothRise(std::size_t step, std::size_t steps) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / steps));
}

void scaleFrame(Sound& sound, std::size_t frame, float gain) {
    for (int channel = 0; channel < sound.channels; ++channel) sound.samples[frame * sound.channels + channel] *= gain;
}

std::vector<double> powerByMoment(const Sound& sound) {
    const auto size = sound.framesIn(momentSeconds) * sound.channels;
    // An incomplete moment at the end is left out, so a sound shorter than one moment counts as
    // silent.
    std::vector<double> powers(sound.samples.size() / size);
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const float* first = &sound.samples[i * size];
        powers[i] = std::inner_product(first, first + size, first, 0.0) / size;
    }
    if (powers.empty() || std::ranges::max(powers) < silentPower) throw std::runtime_error("the sound is silent");
    return powers;
}

double decibelsOf(double power) {
    // The tiny addend turns complete silence into -180 dB in place of minus infinity.
    return 10 * std::log10(power + silentPower * silentPower);
}

/// A moment counts as loud as its neighbours, so that a gain does not follow single waves of a low voice.
double loudestNear(const std::vector<double>& powers, std::size_t moment) {
    // Gliding asks for moments past the end, which the clamp maps to the last one. Of 10 moments,
    // 5 looks at 4 to 6, while 10 and 11 look at 9 alone.
    const auto from = powers.begin() + std::clamp<std::size_t>(moment, 1, powers.size()) - 1;
    return *std::max_element(from, from + std::min<std::ptrdiff_t>(3, powers.end() - from));
}

/// Scales each moment by its gain, gliding from one to the next.
void scaleByMoment(Sound& sound, const std::function<double(std::size_t moment)>& gainAt) {
    const auto size = sound.framesIn(momentSeconds);
    for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
        const double share = static_cast<double>(frame % size) / size;
        scaleFrame(sound, frame, static_cast<float>(std::lerp(gainAt(frame / size), gainAt(frame / size + 1), share)));
    }
}

double meanPowerBetweenPauses(const Sound& sound) {
    constexpr double pauseDepth = 30;
    auto powers = powerByMoment(sound);
    // Drops moments with less than a thousandth of the loudest one's power, so that pauses do not
    // lower the mean. The loudest always stays, so the divisor is not zero.
    std::erase_if(powers, [gate = std::ranges::max(powers) / powerOf(pauseDepth)](double p) { return p < gate; });
    return std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
}

/// The gain starts to sink before a peak and recovers after it, so that the waveform keeps its shape.
void limit(Sound& sound, float ceiling) {
    constexpr float sinkSeconds = 0.02F, recoverSeconds = 0.1F;
    std::vector<float> gains(sound.frames(), 1);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // One gain serves all channels of a frame, so a peak on one side does not shift the stereo
        // balance.
        auto& gain = gains[i / sound.channels];
        if (const float size = std::abs(sound.samples[i]); size * gain > ceiling) gain = ceiling / size;
    }
    const auto ease = [&](auto first, auto last, float seconds) {
        const float step = 1 / (seconds * sound.rate);
        // Lets a gain exceed the one before by no more than a step. Run forwards this shapes the
        // recovery, and run backwards the sinking: around a gain of 0.5, the sinking takes 0.01 s
        // and the recovery 0.05 s. Gains are only ever lowered here, so the ceiling still holds.
        std::partial_sum(first, last, first, [=](float before, float gain) { return std::min(gain, before + step); });
    };
    ease(gains.begin(), gains.end(), recoverSeconds);
    ease(gains.rbegin(), gains.rend(), sinkSeconds);
    for (std::size_t frame = 0; frame < gains.size(); ++frame) scaleFrame(sound, frame, gains[frame]);
}

} // namespace

void cutBass(Sound& sound, double cornerHertz) {
    // The share of the running mean that survives each sample, about 0.992 for 60 Hz at a rate of
    // 48000. That mean follows the bass, and subtracting it leaves the rest.
    const double keep = std::exp(-2 * std::numbers::pi * cornerHertz / sound.rate);
    for (int channel = 0; channel < sound.channels; ++channel) {
        double bass = 0;
        for (std::size_t i = channel; i < sound.samples.size(); i += sound.channels) {
            bass = keep * bass + (1 - keep) * sound.samples[i];
            sound.samples[i] -= static_cast<float>(bass);
        }
    }
}

void trim(Sound& sound, double frontFloor, double backFloor, double margin) {
    const auto above = [](double floor) {
        return [gate = powerOf(floor)](float sample) { return sample * sample >= gate; };
    };
    auto& samples = sound.samples;
    const std::size_t first = (std::ranges::find_if(samples, above(frontFloor)) - samples.begin()) / sound.channels;
    const std::size_t end =
        (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), above(backFloor))) / sound.channels;
    // In a sound with nothing above the floors, `first` is at the end and `end` is 0.
    if (first >= end) throw std::runtime_error("the sound is silent");
    const auto spared = sound.framesIn(margin);
    // The back is cut first, because `end` counts from the old front. A margin beyond the end is
    // filled with silence, while the front can spare only what is there.
    samples.resize((end + spared) * sound.channels);
    samples.erase(samples.begin(), samples.begin() + (first - std::min(first, spared)) * sound.channels);
}

void fade(Sound& sound, double inSeconds, double outSeconds) {
    const auto frames = sound.frames();
    const auto in = std::min(sound.framesIn(inSeconds), frames), out = std::min(sound.framesIn(outSeconds), frames);
    for (std::size_t i = 0; i < in; ++i) scaleFrame(sound, i, smoothRise(i, in));
    for (std::size_t i = 0; i < out; ++i) scaleFrame(sound, frames - 1 - i, smoothRise(i, out));
}

void level(Sound& sound, double loudness, double ceiling) {
    // Limiting takes some loudness away, which the second pass gives back.
    for (int pass = 0; pass < 2; ++pass) {
        // A sound at -26 dB that should be at -20 dB is scaled by about 2. Limiting comes last in
        // each pass, so the ceiling is kept exactly and the loudness only nearly.
        const auto gain = static_cast<float>(std::sqrt(powerOf(loudness) / meanPowerBetweenPauses(sound)));
        for (auto& sample : sound.samples) sample *= gain;
        limit(sound, static_cast<float>(std::sqrt(powerOf(ceiling))));
    }
}

void liftSoftMoments(Sound& sound, double knee, double most) {
    const auto powers = powerByMoment(sound);
    scaleByMoment(sound, [&](std::size_t moment) {
        const double power = loudestNear(powers, moment);
        // The inner root halves the distance to the knee: with a knee of -20 dB, a moment at -40
        // dB rises by 10 dB. Moments above the knee keep a gain of 1, and none gains more than
        // `most`. The outer root turns power into amplitude.
        return std::sqrt(std::clamp(std::sqrt(powerOf(knee) / (power + silentPower)), 1.0, powerOf(most)));
    });
}

void dieAway(Sound& sound, double seconds, double depth) {
    const auto powers = powerByMoment(sound);
    const double loudest = std::ranges::max(powers);
    const auto count = static_cast<double>(
        std::clamp<std::size_t>(static_cast<std::size_t>(std::round(seconds / momentSeconds)), 1, powers.size()));
    const auto first = static_cast<double>(powers.size()) - count;
    scaleByMoment(sound, [&](std::size_t moment) {
        // Zero before the final stretch and 1 at its last moment. With four moments and a depth of
        // 40, the line lies 10, 20, 30 and 40 dB below the loudest moment.
        const double share = std::clamp((static_cast<double>(moment) - first + 1) / count, 0.0, 1.0);
        const double line = loudest / powerOf(depth * share);
        // Only lowers: what is already under the line stays as it is.
        return std::min(1.0, std::sqrt(line / (loudestNear(powers, moment) + silentPower)));
    });
}

void endWhenQuiet(Sound& sound, double depth, double seconds) {
    const auto powers = powerByMoment(sound);
    const double floor = powerOf(loudestLevel(sound, seconds) - depth);
    const auto lastHeard = std::find_if(powers.rbegin(), powers.rend(), [&](double p) { return p >= floor; });
    // The added time holds the fade, so the last moment that is heard keeps its loudness.
    const auto end = (powers.rend() - lastHeard) * sound.framesIn(momentSeconds) + sound.framesIn(seconds);
    if (end >= sound.frames()) return;
    sound.samples.resize(end * sound.channels);
    fade(sound, 0, seconds);
}

std::vector<double> levelsOf(const Sound& sound, double seconds, double step) {
    if (sound.frames() == 0) throw std::runtime_error("the sound is empty");
    // Entry n is the energy of the first n frames, so any window costs a single subtraction,
    // however long it is.
    std::vector<double> energy{0};
    for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
        const float* first = &sound.samples[frame * sound.channels];
        energy.push_back(energy.back() + std::inner_product(first, first + sound.channels, first, 0.0));
    }
    // A window longer than the sound shrinks to it, so there is always a level to return. A hop of
    // zero would never end the loop.
    const auto size = std::min(sound.framesIn(seconds), sound.frames()),
               hop = std::max<std::size_t>(1, sound.framesIn(step));
    std::vector<double> levels;
    for (std::size_t start = 0; start + size <= sound.frames(); start += hop)
        levels.push_back(decibelsOf((energy[start + size] - energy[start]) / (size * sound.channels)));
    return levels;
}

double loudestLevel(const Sound& sound, double seconds) {
    return std::ranges::max(levelsOf(sound, seconds, momentSeconds));
}

double levelAtShare(const Sound& sound, double seconds, double share) {
    auto levels = levelsOf(sound, seconds, seconds);
    // Share 0 is the quietest window and 1 the loudest. Of 20 levels, 0.5 picks rank 10, and 1
    // would pick 20 but is held at 19.
    const auto rank = levels.begin() + std::min<std::ptrdiff_t>(std::floor(share * levels.size()), levels.size() - 1);
    std::nth_element(levels.begin(), rank, levels.end());
    return *rank;
}

double endingDepth(const Sound& sound) {
    constexpr double floor = -60, stretch = 0.02, fadeOut = 0.012;
    const auto heard = [gate = std::sqrt(powerOf(floor))](float sample) { return std::abs(sample) >= gate; };
    const auto& samples = sound.samples;
    const auto end = static_cast<std::size_t>(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), heard)) /
                     sound.channels;
    // The closing fade is skipped, as it would make every ending look soft. If the last audible
    // sample is at 1 s, the ending runs from 0.968 to 0.988 s.
    const auto size = sound.framesIn(stretch), spared = sound.framesIn(fadeOut);
    if (end < size + spared) throw std::runtime_error("the sound is too short to have an ending");
    const Sound ending{.rate = sound.rate,
                       .channels = sound.channels,
                       .samples = {samples.begin() + (end - spared - size) * sound.channels,
                                   samples.begin() + (end - spared) * sound.channels}};
    return loudestLevel(sound, stretch) - loudestLevel(ending, stretch);
}

// Overlaps short slices, each taken from where it best continues the waveform of the one before.
Sound hurried(const Sound& speech, double speed) {
    const auto slice = speech.framesIn(0.012), leeway = speech.framesIn(0.004);
    const auto& in = speech.samples;
    const auto likeness = [&](std::size_t a, std::size_t b) {
        const float *first = &in[b], *last = first + slice;
        // Dividing by the candidate's own size keeps a loud stretch from winning by loudness
        // alone.
        return std::inner_product(first, last, &in[a], 0.0) /
               std::sqrt(std::inner_product(first, last, first, silentPower));
    };

    Sound result{.rate = speech.rate, .samples = {in.begin(), in.begin() + std::min(slice, in.size())}};
    std::size_t next = result.frames();
    for (;;) {
        // Reckoned from the whole output so far, so the small shifts of the search do not add up.
        // At speed 1.5, after 12 ms of output, the next slice is sought around 18 ms, from 14 to
        // 22.
        const auto due = static_cast<std::size_t>(result.frames() * speed);
        if (std::max(due + leeway, next) + slice > in.size()) break;
        auto best = due;
        for (auto start = due - leeway; start <= due + leeway; ++start)
            if (likeness(next, start) > likeness(next, best)) best = start;
        // Blends from the natural continuation into the chosen slice and ends wholly in the
        // latter, so the next one continues from there.
        for (std::size_t i = 0; i < slice; ++i)
            result.samples.push_back(std::lerp(in[next + i], in[best + i], smoothRise(i, slice)));
        next = best + slice;
    }
    // What is too short for another search follows at its own pace, joined without a gap.
    result.samples.insert(result.samples.end(), in.begin() + next, in.end());
    return result;
}

} // namespace bake
