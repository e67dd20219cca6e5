// The recipe for what the writing pages need: the outline images, the stroke-order lists and strokes.json.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planGlyphs(Plan& plan);

} // namespace bake
