// Measures the baked sounds as a decoder gives them back.
#include "bake/sound/Script.h"
#include "bake/sound/Sound.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <set>
#include <span>

namespace bake {
namespace {

const std::filesystem::path assets = BINARY_DIR "/assets";
// The amplitude from which a sample counts as heard, 40 dB below full scale.
constexpr double audible = 0.01;
constexpr int trackCount = 10;
/// What the playlist turns the music down to in a scene, and on the menu.
constexpr double sceneVolume = 0.4, menuVolume = 0.8;
// Seconds over which one level is measured.
constexpr double stretch = 0.05;

// Gives the samples as floats, interleaved by channel. A file at a rate other than the mixer's is
// refused, so the tests can compare times and levels without resampling.
Sound decode(const std::string& name) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT, 0);
    Sound sound;
    long rate = 0;
    int encoding = 0;
    if (mpg123_open(decoder.get(), (assets / name).c_str()) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, &sound.channels, &encoding) != MPG123_OK || rate != mixerRate)
        throw std::runtime_error(name + " is no MP3 at the mixer's rate");
    std::array<float, 8192> block{};
    // The 1 merely lets the loop start; a read that yields no bytes ends it. The count is in
    // bytes, hence the division before it is used as a number of samples.
    for (std::size_t bytes = 1; bytes > 0;) {
        mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + bytes / sizeof(float));
    }
    return sound;
}

std::string track(int number) {
    return fmt::format("bgm{:02}.mp3", number);
}

// Looks at both signs, since a wave may reach further below zero than above. There must be at
// least one sample.
float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The seconds at which a sound is first and last heard.
std::pair<double, double> heardSpan(const Sound& sound) {
    const auto& all = sound.samples;
    // The first time comes from a search forwards, the second from one backwards, which counts the
    // samples up to and including the last one heard. If none is heard, the start is the sound's
    // length and the end is 0.
    const auto heard = [](float sample) { return std::abs(sample) >= audible; };
    const double perSecond = sound.rate * sound.channels;
    return {(std::ranges::find_if(all, heard) - all.begin()) / perSecond,
            (all.rend() - std::find_if(all.rbegin(), all.rend(), heard)) / perSecond};
}

/// A 440 Hz tone whose amplitude follows `envelope`, from the time in seconds.
Sound tone(double seconds, int channels, const std::function<double(double)>& envelope) {
    Sound sound{.channels = channels};
    for (std::size_t frame = 0; frame < sound.framesIn(seconds); ++frame) {
        const double time = static_cast<double>(frame) / sound.rate;
        const auto sample = static_cast<float>(envelope(time) * std::sin(2 * std::numbers::pi * 440 * time));
        // Writes the same sample once for each channel, which keeps the frames interleaved.
        sound.samples.insert(sound.samples.end(), channels, sample);
    }
    return sound;
}

// Negative for a volume below 1: 0.4 gives about -8 dB and 0.8 about -1.9 dB.
double decibelsOfVolume(double volume) {
    return 20 * std::log10(volume);
}

// Takes a copy, so the caller's order is kept. Of an even number it gives the upper of the middle
// two, and it needs at least one value.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

bool isSynthesised(const Utterance& utterance) {
    return utterance.kind == Utterance::word || utterance.kind == Utterance::plural;
}

// The mean power of the whole sound, pauses included: a constant 0.1 gives -20 dB.
double decibelsOf(const Sound& sound) {
    const auto& all = sound.samples;
    return 10 * std::log10(std::inner_product(all.begin(), all.end(), all.begin(), 0.0) / all.size());
}

/// The MIDI key that sounds strongest in the first fifth of a second.
int keyOf(const Sound& sound) {
    // Correlates the first channel with a turning unit vector at the key's pitch: the sum grows
    // where the sound holds that frequency and cancels elsewhere. Key 69 is 440 Hz, so key 60 is
    // 440 * 2^(-9/12), about 261.6 Hz. The checked access throws if the sound is shorter than 0.2
    // s.
    const auto strength = [&](int key) {
        const double step = 2 * std::numbers::pi * 440 * std::exp2((key - 69) / 12.0) / sound.rate;
        std::complex<double> sum;
        for (std::size_t i = 0; i < sound.framesIn(0.2); ++i)
            sum += std::polar(1.0, step * i) * static_cast<double>(sound.samples.at(i * sound.channels));
        return std::abs(sum);
    };
    std::pair<double, int> strongest;
    // Pairs compare by strength first, so the key decides only between equal strengths.
    for (int key = 48; key <= 108; ++key) strongest = std::max(strongest, {strength(key), key});
    return strongest.second;
}

// Runs over whatever MP3s lie in the folder, so the count at the end is what notices a sound that
// was not baked or is one too many.
TEST(Sounds, NoneIsSilentOrClipsOrClicksAtEitherEnd) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets)) {
        if (file.path().extension() != ".mp3") continue;
        SCOPED_TRACE(file.path().filename());
        const auto sound = decode(file.path().filename());
        const std::span samples(sound.samples);
        // 10 ms in samples, not frames, because the span holds the channels interleaved.
        const auto edge = sound.framesIn(0.01) * sound.channels;
        EXPECT_GT(peakOf(samples), 0.1);
        EXPECT_LT(peakOf(samples), 0.75);
        EXPECT_LT(peakOf(samples.first(edge)), audible);
        EXPECT_LT(peakOf(samples.last(edge)), audible);
        ++count;
    }
    EXPECT_EQ(count, 395);
}

// A tone cut off at full strength ends less than 1 dB below its loudest. dieAway is asked for a
// fall of 36 dB over the last 0.15 s; the ending must then lie over 25 dB down while the loudest
// stretch keeps its level.
TEST(Sound, AnEndingThatStopsDeadIsMadeToDieAway) {
    auto held = tone(0.5, 1, [](double) { return 0.5; });
    const double body = loudestLevel(held, stretch);
    EXPECT_LT(endingDepth(held), 1);
    dieAway(held, 0.15, 36);
    EXPECT_GT(endingDepth(held), 25);
    EXPECT_NEAR(loudestLevel(held, stretch), body, 0.01);

    // Falling faster than the line already, from 50 ms before it starts.
    auto fading = tone(0.5, 1, [](double time) { return 0.5 * std::pow(10, -3 * std::max(0.0, time - 0.3) / 0.2); });
    // This tone falls 60 dB in 0.2 s, or 300 dB a second, against the line's 36 / 0.15 = 240, and
    // has a head start of 15 dB. It stays below the line, so not one sample may change.
    const auto before = fading.samples;
    dieAway(fading, 0.15, 36);
    EXPECT_EQ(fading.samples, before);
}

// The tone falls by 20 dB a second from 0.3 s on, so it reaches 40 dB down at 2.3 s; the closing
// fade of 0.05 s makes 2.35 s.
TEST(Sound, MusicEndsOnceItHasDiedAway) {
    auto ringing = tone(2.5, 2, [](double time) { return time < 0.3 ? 0.5 : 0.5 * std::pow(10, -(time - 0.3)); });
    endWhenQuiet(ringing, 40, stretch);
    // Down by 40 dB 2 s after the note, and faded out over the stretch after that.
    EXPECT_NEAR(ringing.seconds(), 2.35, 0.01);
    EXPECT_LT(peakOf(std::span(ringing.samples).last(4)), 1e-4);

    // A tone that does not fall by 40 dB has no quiet ending to cut and must be left exactly as it
    // is.
    auto steady = tone(1, 2, [](double) { return 0.5; });
    const auto before = steady.samples;
    endWhenQuiet(steady, 40, stretch);
    EXPECT_EQ(steady.samples, before);
}

// A sine's level is its amplitude over the square root of 2, so 0.1 gives -23 dB and 0.01 gives
// -43. One second holds 20 stretches, ten at each level: the 0.9 share falls among the loud ten
// and the 0.2 share among the soft ten. A second channel with the same samples must not change the
// result.
TEST(Sound, LevelsAreOfStretchesWithEveryChannelCounted) {
    // -23 dB of full scale for half a second, then -43 dB.
    const auto step = [](double time) { return time < 0.5 ? 0.1 : 0.01; };
    for (const int channels : {1, 2}) {
        const auto sound = tone(1, channels, step);
        EXPECT_NEAR(loudestLevel(sound, stretch), -23.0, 0.1) << channels;
        EXPECT_NEAR(levelAtShare(sound, stretch, 0.9), -23.0, 0.1) << channels;
        EXPECT_NEAR(levelAtShare(sound, stretch, 0.2), -43.0, 0.1) << channels;
        EXPECT_EQ(levelsOf(sound, stretch, stretch).size(), 20U) << channels;
    }
}

TEST(Sounds, VoicesStartAtOnceAndEndBeforeTheNextIsDue) {
    for (const auto& [file, utterance] : voiceScript()) {
        const auto [start, end] = heardSpan(decode(file));
        EXPECT_LE(start, 0.05) << file;
        // "Cat" is heard for under a quarter of a second, once it dies away.
        EXPECT_GT(end - start, 0.15) << file;
        // A train names a car every second; a voice may still be dying away at the start of the next.
        EXPECT_LT(end - start, utterance.kind == Utterance::plural ? 1.5 : 1.1) << file;
    }
}

// Sorts the endings of the voices into synthetic and recorded. The recordings are printed for
// comparison, and the limit applies to the synthetic words.
TEST(Sounds, SyntheticWordsDieAwayAsSpokenOnesDo) {
    std::map<bool, std::vector<double>> depths;
    for (const auto& [file, utterance] : voiceScript())
        depths[isSynthesised(utterance)].push_back(endingDepth(decode(file)));
    const auto& synthetic = depths[true];
    const auto cutOff = std::ranges::count_if(synthetic, [](double depth) { return depth < 20; });
    fmt::print("{} synthetic words end {:.1f} dB below their peak, {:.1f} at the least, {} within 20 dB; {} recordings "
               "{:.1f} dB\n",
               synthetic.size(), median(synthetic), std::ranges::min(synthetic), cutOff, depths[false].size(),
               median(depths[false]));
    // At most one synthetic word in ten may end within 20 dB of its peak; multiplying avoids
    // rounding a division.
    EXPECT_LE(cutOff * 10, std::ssize(synthetic));
}

TEST(Sounds, VoicesAreOfOneLoudness) {
    std::set<std::pair<double, std::string>> voices;
    // The set sorts by loudness, so its ends are the softest and the loudest voice. The file name
    // keeps voices of equal loudness apart and serves the message.
    for (const auto& [file, utterance] : voiceScript()) voices.emplace(decibelsOf(decode(file)), file);
    const auto &softest = *voices.begin(), &loudest = *voices.rbegin();
    EXPECT_LE(loudest.first - softest.first, 3) << loudest.second << " and " << softest.second;
}

// Against the loudest tune, since any may be playing: the level that nine in ten of its stretches stay under.
TEST(Sounds, VoicesAndTheMenuClickStandWellAboveTheMusic) {
    double music = -std::numeric_limits<double>::infinity();
    for (int number = 1; number <= trackCount; ++number)
        music = std::max(music, levelAtShare(decode(track(number)), stretch, 0.9));
    std::vector<double> rooms;
    // Music is played at a lower volume, whose decibels are negative, so subtracting them widens
    // the room: a voice 12 dB above the full tune stands about 20 dB above it in a scene.
    for (const auto& [file, utterance] : voiceScript())
        rooms.push_back(loudestLevel(decode(file), stretch) - music - decibelsOfVolume(sceneVolume));
    const double click = loudestLevel(decode("button.mp3"), stretch) - music - decibelsOfVolume(menuVolume);
    fmt::print(
        "Above a scene's music, the median voice stands {:.1f} dB and the quietest {:.1f}; above the menu's, the "
        "click {:.1f}\n",
        median(rooms), std::ranges::min(rooms), click);
    EXPECT_GE(median(rooms), 18.5);
    EXPECT_GE(std::ranges::min(rooms), 15.5);
    EXPECT_GE(click, 6);
}

// The playlist waits through any silence at the end, on top of its own checks.
TEST(Sounds, TracksDifferLastFortyToNinetySecondsAndEndWithTheirLastNote) {
    std::set<std::vector<float>> openings;
    for (int number = 1; number <= trackCount; ++number) {
        const auto sound = decode(track(number));
        // Must stop the test on failure, because the opening copied below needs that many samples
        // to exist.
        ASSERT_GE(heardSpan(sound).second, 40) << track(number);
        EXPECT_LE(sound.seconds(), 90) << track(number);
        // Fails if an earlier track opens with the very same samples.
        EXPECT_TRUE(openings.emplace(sound.samples.begin(), sound.samples.begin() + sound.rate).second);

        // Still plainly heard: within 30 dB of what nine stretches in ten stay under.
        const auto levels = levelsOf(sound, stretch, stretch);
        const double heard = levelAtShare(sound, stretch, 0.9) - 30;
        const auto last = std::find_if(levels.rbegin(), levels.rend(), [&](double level) { return level >= heard; });
        // The reverse distance counts the stretches up to the last one heard, so the product is
        // the time at which that one ends. At most a second may follow it.
        EXPECT_LE(sound.seconds() - static_cast<double>(levels.rend() - last) * stretch, 1) << track(number);
    }
}

TEST(Sounds, NotesClimbTheMajorScaleFromMiddleC) {
    constexpr std::array scale{60, 62, 64, 65, 67, 69, 71};
    // Seven notes make an octave of 12 keys: doremi23 is note 22, so scale[1] + 3 * 12 = 62 + 36 =
    // 98, within the keys that keyOf tries.
    for (int note = 0; note < 23; ++note)
        EXPECT_EQ(keyOf(decode(fmt::format("doremi{:02}.mp3", note + 1))), scale[note % 7] + note / 7 * 12);
}

} // namespace
} // namespace bake
