#include "bake/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kilobitsPerChannel = 64;
constexpr int quality = 5;
/// The most that the encoder holds back, by its own account.
constexpr std::size_t heldBackBytes = 7200;
/// In seconds. Resampling loses the very end and some decoders drop the last frame, which must not cut a sound short.
constexpr double closingSilence = 0.05;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder encoderFor(const Sound& sound) {
    // Setting up an encoder fills tables that all of them share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sound.rate);
    lame_set_out_samplerate(lame.get(), mixerRate);
    lame_set_num_channels(lame.get(), sound.channels);
    lame_set_brate(lame.get(), kilobitsPerChannel * sound.channels);
    lame_set_quality(lame.get(), quality);
    // A decoder that does not know the tag plays it as a further 26 ms of silence.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refuses this sound");
    return lame;
}

} // namespace

std::string encodeMp3(Sound sound) {
    sound.samples.resize(sound.samples.size() + sound.framesIn(closingSilence) * sound.channels);
    const auto lame = encoderFor(sound);

    std::string bytes(sound.samples.size() * 2 + 2 * heldBackBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const float* in = sound.samples.data();
    const auto frames = static_cast<int>(sound.frames()), room = static_cast<int>(bytes.size());
    const int body = sound.channels == 1 ? lame_encode_buffer_ieee_float(lame.get(), in, in, frames, out, room)
                                         : lame_encode_buffer_interleaved_ieee_float(lame.get(), in, frames, out, room);
    const int rest = body < 0 ? body : lame_encode_flush(lame.get(), out + body, room - body);
    if (rest < 0) throw std::runtime_error("the MP3 encoder failed");
    bytes.resize(body + rest);
    return bytes;
}

} // namespace bake
