#include "bake/sound/Speech.h"

#include <fmt/core.h>
#include <spandsp.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr double loudness = -19, ceiling = -4;
/// A tablet plays little below this, so a voice that is mostly bass would measure as loud and sound faint.
constexpr double bassHertz = 250;
/// Low enough to keep an opening f and a final t, and no lower, since the recordings have room noise.
constexpr double frontFloor = -38, backFloor = -48;
/// Spared on either side for the fades, so that they leave the word whole.
constexpr double margin = 0.012;
constexpr double consonantKnee = -24, greatestLift = 10;
/// A synthesiser breathes out after a word, which must not be lifted with the consonants.
constexpr double breathFloor = -42;
/// Any faster, and a voice sounds rushed.
constexpr double greatestHurry = 1.15;
/// A spoken word fades by some 30 dB over its last tenth of a second; a synthesiser's stops dead.
constexpr double dyingSeconds = 0.1, dyingDepth = 36;
/// What a word that dies away keeps to, with room for a recording whose last consonant rings.
constexpr double leastEndingDepth = 20;
/// The loudest 50 ms of every voice reach this, so that even one whose loudness is spread evenly stands well above
/// the music. Limiting may take a little of it away again.
constexpr double peakSeconds = 0.05, wantedPeak = -17, leastPeak = -17.5;

Sound fromPcm(const std::vector<std::int16_t>& pcm, int rate) {
    Sound sound{.rate = rate};
    for (const auto sample : pcm) sound.samples.push_back(sample / 32768.0F);
    return sound;
}

template <class Field>
Field fieldAt(std::string_view bytes, std::size_t offset) {
    Field field{};
    std::memcpy(&field, &bytes[offset], sizeof field);
    return field;
}

} // namespace

Sound decodeG722(std::string_view bytes) {
    constexpr int bitRate = 64000, rate = 16000;
    const std::unique_ptr<g722_decode_state_t, decltype(&g722_decode_free)> decoder(
        g722_decode_init(nullptr, bitRate, 0), g722_decode_free);
    std::vector<std::int16_t> pcm(bytes.size() * 2);
    pcm.resize(g722_decode(decoder.get(), pcm.data(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           static_cast<int>(bytes.size())));
    return fromPcm(pcm, rate);
}

Sound decodeWav(std::string_view bytes) {
    constexpr std::size_t channelsAt = 22, rateAt = 24, bitsAt = 34, dataAt = 36, headerSize = 44;
    if (bytes.size() <= headerSize || !bytes.starts_with("RIFF") || bytes.substr(dataAt, 4) != "data" ||
        fieldAt<std::int16_t>(bytes, channelsAt) != 1 || fieldAt<std::int16_t>(bytes, bitsAt) != 16)
        throw std::runtime_error("the synthesiser gave no 16-bit mono WAV");
    // The header's length is of no use: a program that writes to a pipe cannot go back to fill it in.
    std::vector<std::int16_t> pcm((bytes.size() - headerSize) / 2);
    std::memcpy(pcm.data(), &bytes[headerSize], pcm.size() * 2);
    return fromPcm(pcm, fieldAt<std::int32_t>(bytes, rateAt));
}

Sound withClearConsonants(Sound voice) {
    level(voice, loudness, ceiling);
    trim(voice, frontFloor - greatestLift, breathFloor, margin);
    liftSoftMoments(voice, consonantKnee, greatestLift);
    return voice;
}

Sound finishVoice(Sound voice, Pace pace) {
    cutBass(voice, bassHertz);
    level(voice, loudness, ceiling);
    trim(voice, frontFloor, backFloor, margin);
    if (voice.seconds() > pace.aim) voice = hurried(voice, std::min(voice.seconds() / pace.aim, greatestHurry));
    dieAway(voice, dyingSeconds, dyingDepth);
    fade(voice, margin, margin);
    level(voice, loudness, ceiling);
    if (const double lack = wantedPeak - loudestLevel(voice, peakSeconds); lack > 0)
        level(voice, loudness + lack, ceiling);

    if (voice.seconds() > pace.most)
        throw std::runtime_error(
            fmt::format("lasts {:.2f} s even hurried, over the {:.2f} s that it has", voice.seconds(), pace.most));
    if (const double depth = endingDepth(voice); depth < leastEndingDepth)
        throw std::runtime_error(fmt::format("ends only {:.1f} dB below its loudest moment, as if cut off", depth));
    if (const double peak = loudestLevel(voice, peakSeconds); peak < leastPeak)
        throw std::runtime_error(
            fmt::format("is too soft to stand above the music: its loudest 50 ms reach {:.1f} dB", peak));
    return voice;
}

} // namespace bake
