// Plans every voice, effect and piece of music.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planSound(Plan& plan);

} // namespace bake
