// A letter or a number laid out on its outline image: its strokes in that image's pixels, and the marks that guide
// them.
#pragma once

#include "bake/glyphs/Marks.h"
#include "letterwriting/WritingGuide.h"
#include "shell/PlatformType.h"

#include <functional>

namespace bake {

struct Outline {
    /// What it spells.
    std::string text;
    std::function<app::WritingGuide(app::PlatformType)> guide;
    engine::Vec2 size;
    /// The heights of the writing lines.
    float topLine, middleLine, baseline;
    Form strokes;
    Marks marks;
    /// The strokes of the same letter in the other letter style, laid out alike; empty if it has none.
    Form otherStyle;

    std::string image() const { return guide(app::platform2048).outlineImage; }
};

/// Every letter in both cases and styles, then the numbers.
std::vector<Outline> layOutOutlines(const Forms& forms);

} // namespace bake
