// A line to trace, and the dots and arrows that stand on it. All are in its picture's pixels, from the middle, y down.
#pragma once

#include "bake/glyphs/Forms.h"

namespace bake {

struct TraceLine {
    /// Puts a dot on both ends and on every corner of the centre line, and spreads more evenly between them.
    explicit TraceLine(const Stroke& centre);

    /// The centre line, running on a little past the last dot: a quick finger's last points are never drawn, and so
    /// reach nothing.
    Stroke path;
    Stroke dots;
    /// An open arrowhead halfway between each two dots.
    Form arrows;
    /// Short pieces of the centre line to both sides of each arrowhead.
    Form dashes;
};

} // namespace bake
