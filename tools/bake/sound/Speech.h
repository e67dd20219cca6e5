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

/// How long a voice may last where the app says it, in seconds.
struct Pace {
    /// A longer voice is hurried towards this, as far as it stays natural.
    double aim;
    /// A voice that is longer still, even hurried, would run into the one after it.
    double most;
};

/// Trims, hurries and levels a voice, and lets it die away. Throws if it is too long for its pace, if it ends while it
/// still sounds or if it is too soft to stand above the music.
Sound finishVoice(Sound voice, Pace pace);

} // namespace bake
