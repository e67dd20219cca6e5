#include "engine/Speaker.h"
#include "engine/Files.h"
#include "support/Scratch.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

namespace engine {
namespace {

/// Sets environment variables for as long as it lives, and then puts back what was there before.
class Environment {
public:
    Environment(std::initializer_list<std::pair<std::string, std::string>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : before_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};

/// A 16-bit WAV file that holds one value throughout, on every channel.
std::string steadyWav(int rate, int channels, int frames, std::int16_t value) {
    std::string bytes;
    const auto put = [&](std::uint32_t number, int size) {
        for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(number >> (8 * byte) & 0xFF));
    };
    const auto frameBytes = static_cast<std::uint32_t>(channels) * 2, dataBytes = frames * frameBytes;
    bytes += "RIFF";
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // Plain samples
    put(channels, 2);
    put(rate, 4);
    put(rate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (std::uint32_t sample = 0; sample < dataBytes / 2; ++sample) put(static_cast<std::uint16_t>(value), 2);
    return bytes;
}

/// Plays a steady effect on a card that writes what it is given to a file, cuts it with a fade, and checks what was
/// written: the gain falls in a straight line over the fade, counted in the card's frames, and then stays silent.
void expectWholeFade(const SoundFormat& card) {
    constexpr std::int16_t loud = 16000;
    constexpr double fadeSeconds = 0.03;
    const int bufferBytes = card.bufferFrames * card.channels * 2;
    const support::Scratch folder;
    ASSERT_TRUE(writeFile(folder / "steady.wav", steadyWav(card.rate, card.channels, 8 * card.rate, loud)));
    const auto played = folder / "played.raw";
    // The card takes a buffer as often as a real one would.
    const Environment environment{{"SDL_AUDIODRIVER", "disk"},
                                  {"SDL_DISKAUDIOFILE", played.string()},
                                  {"SDL_DISKAUDIODELAY", std::to_string(card.bufferFrames * 1000 / card.rate)}};
    const auto written = [&] {
        std::error_code unknown;
        const auto size = std::filesystem::file_size(played, unknown);
        return unknown ? 0 : size;
    };

    auto speaker = Speaker::open(card);
    ASSERT_TRUE(speaker);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, card.rate);
    ASSERT_EQ(channels, card.channels);
    ASSERT_EQ(format, AUDIO_S16SYS);

    speaker->playEffect(folder / "steady.wav", 1);
    // The cut comes just after the card has taken a buffer, so that the next one is mixed as late as can be.
    const auto begun = written();
    std::optional<std::uintmax_t> cutAt;
    bool enough = false;
    for (int frame = 0; frame < 60 * 60 && !enough; ++frame) {
        std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
        speaker->endFadedEffects(); // As every frame of the app does.
        const auto size = written();
        if (!cutAt && size >= begun + 2 * bufferBytes) {
            speaker->fadeOutEffect(1, fadeSeconds);
            cutAt = size;
        }
        enough = cutAt && size >= *cutAt + 3 * bufferBytes;
    }
    ASSERT_TRUE(enough);
    EXPECT_EQ(speaker->playingEffects(), 0) << "the cut play goes on in silence";
    speaker.reset();

    const std::string bytes = readFile(played).value();
    std::vector<std::int16_t> all(bytes.size() / 2);
    std::memcpy(all.data(), bytes.data(), all.size() * 2);
    std::vector<std::int16_t> samples; // Of the first channel.
    for (std::size_t at = 0; at + card.channels <= all.size(); at += card.channels) {
        samples.push_back(all[at]);
        for (int side = 1; side < card.channels; ++side) ASSERT_EQ(all[at + side], all[at]) << at;
    }
    const auto start = std::ranges::find(samples, loud);
    ASSERT_NE(start, samples.end());
    const auto cut = std::find_if(start, samples.end(), [](auto sample) { return sample != loud; });
    ASSERT_NE(cut, samples.end());
    // The first frame of the fade still has the whole gain.
    const auto fading = cut - 1;
    const auto silent = std::find(cut, samples.end(), 0);
    ASSERT_NE(silent, samples.end());

    const auto frames = static_cast<int>(fadeSeconds * card.rate);
    EXPECT_NEAR(silent - fading, frames, 1) << "frames from the cut to silence";
    double offLine = 0;
    for (auto at = fading; at != silent; ++at)
        offLine = std::max(offLine, std::abs(*at - loud * (1 - static_cast<double>(at - fading) / frames)));
    EXPECT_LE(offLine, 2) << "the fade is a straight line";
    int largestStep = 0;
    for (auto at = start + 1; at != samples.end(); ++at) largestStep = std::max(largestStep, std::abs(at[-1] - *at));
    EXPECT_LE(largestStep, loud / frames + 1) << "a click";
    EXPECT_TRUE(std::all_of(silent, samples.end(), [](auto sample) { return sample == 0; }));
    EXPECT_GE(samples.end() - silent, card.bufferFrames);
}

// Half the rate, one channel and buffers four times as long as the app asks for, mixed a sixth of a second apart:
// the whole fade is mixed in the buffer after the cut, long after the fade's own time.
TEST(Speaker, ACutEffectFadesWholeOnACardWithItsOwnRateChannelsAndBuffers) {
    expectWholeFade({.rate = 22050, .channels = 1, .bufferFrames = 4096});
}

// The card that the app asks for, where the fade is mixed over two buffers.
TEST(Speaker, ACutEffectFadesWholeAcrossTheBuffersOfTheUsualCard) {
    expectWholeFade({});
}

} // namespace
} // namespace engine
