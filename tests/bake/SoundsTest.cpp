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
#include <memory>
#include <numbers>
#include <numeric>
#include <set>
#include <span>

namespace bake {
namespace {

const std::filesystem::path assets = BINARY_DIR "/assets";
constexpr double audible = 0.01;
constexpr int trackCount = 10;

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
    for (std::size_t bytes = 1; bytes > 0;) {
        mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        sound.samples.insert(sound.samples.end(), block.begin(), block.begin() + bytes / sizeof(float));
    }
    return sound;
}

std::string track(int number) {
    return fmt::format("bgm{:02}.mp3", number);
}

float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The seconds at which a sound is first and last heard.
std::pair<double, double> heardSpan(const Sound& sound) {
    const auto& all = sound.samples;
    const auto heard = [](float sample) { return std::abs(sample) >= audible; };
    const double perSecond = sound.rate * sound.channels;
    return {(std::ranges::find_if(all, heard) - all.begin()) / perSecond,
            (all.rend() - std::find_if(all.rbegin(), all.rend(), heard)) / perSecond};
}

double decibelsOf(const Sound& sound) {
    const auto& all = sound.samples;
    return 10 * std::log10(std::inner_product(all.begin(), all.end(), all.begin(), 0.0) / all.size());
}

/// The MIDI key that sounds strongest in the first fifth of a second.
int keyOf(const Sound& sound) {
    const auto strength = [&](int key) {
        const double step = 2 * std::numbers::pi * 440 * std::exp2((key - 69) / 12.0) / sound.rate;
        std::complex<double> sum;
        for (std::size_t i = 0; i < sound.framesIn(0.2); ++i)
            sum += std::polar(1.0, step * i) * static_cast<double>(sound.samples.at(i * sound.channels));
        return std::abs(sum);
    };
    std::pair<double, int> strongest;
    for (int key = 48; key <= 108; ++key) strongest = std::max(strongest, {strength(key), key});
    return strongest.second;
}

TEST(Sounds, NoneIsSilentOrClipsOrClicksAtEitherEnd) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets)) {
        if (file.path().extension() != ".mp3") continue;
        SCOPED_TRACE(file.path().filename());
        const auto sound = decode(file.path().filename());
        const std::span samples(sound.samples);
        const auto edge = sound.framesIn(0.01) * sound.channels;
        EXPECT_GT(peakOf(samples), 0.1);
        EXPECT_LT(peakOf(samples), 0.75);
        EXPECT_LT(peakOf(samples.first(edge)), audible);
        EXPECT_LT(peakOf(samples.last(edge)), audible);
        ++count;
    }
    EXPECT_EQ(count, 395);
}

TEST(Sounds, VoicesStartAtOnceAndEndBeforeTheNextIsDue) {
    for (const auto& [file, utterance] : voiceScript()) {
        const auto [start, end] = heardSpan(decode(file));
        EXPECT_LE(start, 0.05) << file;
        EXPECT_GT(end - start, 0.2) << file;
        EXPECT_LT(end, utterance.kind == Utterance::number ? 0.9 : 1.0) << file;
    }
}

TEST(Sounds, VoicesAreOfOneLoudnessAboveTheMusic) {
    std::set<std::pair<double, std::string>> voices;
    for (const auto& [file, utterance] : voiceScript()) voices.emplace(decibelsOf(decode(file)), file);
    const auto &softest = *voices.begin(), &loudest = *voices.rbegin();
    EXPECT_LE(loudest.first - softest.first, 3) << loudest.second << " and " << softest.second;
    for (int number = 1; number <= trackCount; ++number)
        EXPECT_LT(decibelsOf(decode(track(number))), softest.first - 5) << track(number);
}

TEST(Sounds, TracksDifferAndLastFortyToNinetySeconds) {
    std::set<std::vector<float>> openings;
    for (int number = 1; number <= trackCount; ++number) {
        const auto sound = decode(track(number));
        ASSERT_GE(heardSpan(sound).second, 40) << track(number);
        EXPECT_LE(sound.seconds(), 90) << track(number);
        EXPECT_TRUE(openings.emplace(sound.samples.begin(), sound.samples.begin() + sound.rate).second);
    }
}

TEST(Sounds, NotesClimbTheMajorScaleFromMiddleC) {
    constexpr std::array scale{60, 62, 64, 65, 67, 69, 71};
    for (int note = 0; note < 23; ++note)
        EXPECT_EQ(keyOf(decode(fmt::format("doremi{:02}.mp3", note + 1))), scale[note % 7] + note / 7 * 12);
}

} // namespace
} // namespace bake
