// The marks inside an outline's band that show how to write it, laid out so that none collides with another.
#pragma once

#include "bake/glyphs/Forms.h"

namespace bake {

/// How far apart the points of a form must be for `layOutMarks`, in pixels.
inline constexpr float pointSpacing = 4;

struct Arrow {
    /// The head stands at the end of the shaft.
    Stroke shaft;
    /// Three corners.
    Stroke head;
};

struct Marks {
    /// For each stroke, the index of the point that bears its number: its first, unless another number is in the way.
    std::vector<int> starts;
    /// For each stroke. A dot has none.
    std::vector<std::vector<Arrow>> arrows;
    /// The dashes of the centre line, which leave room for the numbers and the arrows.
    Form dashes;
};

Marks layOutMarks(const Form& form);

} // namespace bake
