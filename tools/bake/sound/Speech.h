// Turns recordings and the synthesisers' output into voices of one loudness.
#pragma once

#include "bake/sound/Sound.h"

#include <string_view>

namespace bake {

Sound decodeG722(std::string_view bytes);
/// Reads the plain 16-bit mono that the synthesisers write.
Sound decodeWav(std::string_view bytes);

/// The synthesisers all but whisper the k of "queen", which is the sound that the word is there to teach.
Sound withClearConsonants(Sound voice);

/// Trims and levels a voice. One that lasts beyond `seconds` is hurried, as far as it stays natural.
Sound finishVoice(Sound voice, double seconds);

} // namespace bake
