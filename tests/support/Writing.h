// The right way to write each letter and number, from the baked strokes.json, and the wrong ways.
#pragma once

#include "support/Hand.h"
#include "support/Player.h"

#include <string>

namespace support {

/// Strokes in the order of writing.
using Writing = std::vector<Path>;

/// The strokes of an outline image ("b01.png", "17.png") that is shown in `box`.
Writing writingOf(const std::string& outlineImage, const engine::Rect& box);
engine::Vec2 sizeOfOutline(const std::string& outlineImage);

/// The outline on the writing page, and its strokes. Both throw if there is none.
drive::NodeView shownOutline(const Player& player);
Writing shownWriting(const Player& player);
/// By default with a steady hand.
void write(Player& player, const Writing& writing, Hand hand = {Hand::quick, 0, 1});

struct Mistake {
    std::string name;
    Writing writing;
};

/// Written backwards (whole, and each stroke alone), with any two strokes swapped, with any one left out, and given
/// up halfway along the last.
std::vector<Mistake> mistakesOf(const Writing& writing);

} // namespace support
