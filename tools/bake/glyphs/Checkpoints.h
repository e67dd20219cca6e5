// Chooses where a form's hidden checkpoints stand, so that a wobbly hand passes them all, and in their order.
#pragma once

#include "bake/glyphs/Forms.h"

namespace bake {

/// Gives the centres of the boxes, in order. `form` is in design points, and its points are a few apart.
/// `starts` holds, for each stroke, the index of the point where its number is shown: a child may begin there.
std::vector<engine::Vec2> placeCheckpoints(const Form& form, const std::vector<int>& starts, engine::Vec2 boxSize);

} // namespace bake
