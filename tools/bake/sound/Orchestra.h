// Plays a score on the packaged instruments.
#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Sound.h"

#include <filesystem>

namespace bake {

/// In stereo, at the score's loudness, ending in silence.
Sound perform(const Score& score, const std::filesystem::path& soundFont);

} // namespace bake
