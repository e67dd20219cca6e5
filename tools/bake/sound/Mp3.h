// Encodes sounds for the app.
#pragma once

#include "bake/sound/Sound.h"

#include <string>

namespace bake {

/// At the mixer's rate and a constant bit rate, with no tags. Any decoder gives about 25 ms of silence in front.
std::string encodeMp3(Sound sound);

} // namespace bake
