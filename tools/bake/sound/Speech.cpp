#include "bake/sound/Speech.h"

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
constexpr double greatestHurry = 1.5;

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

Sound finishVoice(Sound voice, double seconds) {
    cutBass(voice, bassHertz);
    level(voice, loudness, ceiling);
    trim(voice, frontFloor, backFloor, margin);
    if (voice.seconds() > seconds) voice = hurried(voice, std::min(voice.seconds() / seconds, greatestHurry));
    fade(voice, margin, margin);
    level(voice, loudness, ceiling);
    return voice;
}

} // namespace bake
