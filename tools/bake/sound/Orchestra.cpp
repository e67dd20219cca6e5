#include "bake/sound/Orchestra.h"

#include "bake/core/Source.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>

namespace bake {
namespace {

/// Leaves room for a voice on top.
constexpr double ceiling = -8;
constexpr double fadeIn = 0.002;
constexpr double rumbleHertz = 60;
/// A note written longer than it rings, or a long tail, would leave silence after the music, which the playlist
/// waits through: the sound ends once it has died this far below its loudest 50 ms.
constexpr double quietDepth = 36, quietSeconds = 0.05;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

Settings smallHall() {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", mixerRate);
    // Unpacking every instrument would take seconds for each sound.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
    return settings;
}

Synth newSynth(fluid_settings_t* settings) {
    // The first synthesiser sets up what all of them share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return {new_fluid_synth(settings), delete_fluid_synth};
}

void seatParts(fluid_synth_t* synth, const Score& score, const std::filesystem::path& soundFont) {
    constexpr int drumBank = 128, volumeControl = 7, panControl = 10, reverbControl = 91;
    const int font = fluid_synth_sfload(synth, soundFont.c_str(), 0);
    if (font == FLUID_FAILED) throw BadSource(soundFont, "cannot be loaded");
    for (int channel = 0; const auto& part : score.parts) {
        const bool drums = part.program == Score::drums;
        if (fluid_synth_program_select(synth, channel, font, drums ? drumBank : 0, drums ? 0 : part.program) !=
            FLUID_OK)
            throw BadSource(soundFont, "lacks an instrument");
        const auto set = [&](int control, double percent) {
            fluid_synth_cc(synth, channel, control, static_cast<int>(std::lround(percent * 127 / 100)));
        };
        set(volumeControl, part.level);
        set(panControl, (part.pan + 100) / 2);
        set(reverbControl, part.room);
        ++channel;
    }
}

void playNotes(const Score& score, const std::filesystem::path& soundFont, Sound& sound) {
    struct Event {
        std::size_t frame;
        /// 0 ends the note, and so sorts before a note that begins on the same frame.
        int velocity, channel, key;

        auto operator<=>(const Event&) const = default;
    };
    std::vector<Event> events;
    for (const auto& note : score.notes) {
        // A key that is still held is let go when it is struck again, or its release would end the new note.
        double end = note.start + note.length;
        for (const auto& other : score.notes)
            if (other.part == note.part && other.key == note.key && other.start > note.start)
                end = std::min(end, other.start);
        events.push_back({sound.framesIn(note.start), note.velocity, note.part, note.key});
        events.push_back({sound.framesIn(end), 0, note.part, note.key});
    }
    std::ranges::sort(events);

    const auto settings = smallHall();
    const auto synth = newSynth(settings.get());
    seatParts(synth.get(), score, soundFont);
    std::size_t played = 0;
    const auto playUntil = [&](std::size_t frame) {
        float* out = sound.samples.data() + 2 * played;
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - played), out, 0, 2, out, 1, 2);
        played = frame;
    };
    for (const auto& event : events) {
        playUntil(std::min(event.frame, sound.frames()));
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(sound.frames());
}

void addSweep(const Score::Sweep& sweep, Sound& sound) {
    using std::numbers::pi;
    /// About as loud as an instrument at the same level.
    constexpr double toneGain = 0.06, noiseGain = 0.35;
    constexpr double noiseBandwidth = 0.6;

    const auto first = sound.framesIn(sweep.start);
    const auto frames = std::min(sound.framesIn(sweep.length), sound.frames() - first);
    std::minstd_rand random(first + 1);
    double phase = 0, low = 0, band = 0, smooth = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double share = static_cast<double>(i) / frames;
        const double step = 2 * pi * sweep.fromHertz * std::pow(sweep.toHertz / sweep.fromHertz, share) / sound.rate;
        double value = toneGain * std::sin(phase += step);
        if (sweep.noisy) {
            // A state-variable band-pass, and a low-pass after it against hiss.
            const double white = 2.0 * random() / std::minstd_rand::max() - 1, tuning = 2 * std::sin(step / 2);
            low += tuning * band;
            band += tuning * (white - low - noiseBandwidth * band);
            smooth += std::min(tuning, 1.0) * (band - smooth);
            value = noiseGain * smooth;
        }
        const double swell =
            share < sweep.crest ? std::sin(share / sweep.crest * pi / 2) : (1 - share) / (1 - sweep.crest);
        value *= std::pow(swell * sweep.level / 100, 2);
        const double bearing = (std::lerp(sweep.fromPan, sweep.toPan, share) + 100) / 200 * pi / 2;
        sound.samples[2 * (first + i)] += static_cast<float>(value * std::cos(bearing));
        sound.samples[2 * (first + i) + 1] += static_cast<float>(value * std::sin(bearing));
    }
}

} // namespace

Sound perform(const Score& score, const std::filesystem::path& soundFont) {
    double end = 0;
    for (const auto& note : score.notes) end = std::max(end, note.start + note.length);
    for (const auto& sweep : score.sweeps) end = std::max(end, sweep.start + sweep.length);

    Sound sound{.channels = 2};
    sound.samples.resize(2 * sound.framesIn(end + score.tail));
    if (!score.notes.empty()) playNotes(score, soundFont, sound);
    for (const auto& sweep : score.sweeps) addSweep(sweep, sound);
    cutBass(sound, rumbleHertz);
    level(sound, score.loudness, ceiling);
    fade(sound, fadeIn, score.tail);
    endWhenQuiet(sound, quietDepth, quietSeconds);
    return sound;
}

} // namespace bake
