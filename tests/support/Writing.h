// The right way to write each letter and number, from the baked strokes.json, and the wrong ways.
#pragma once

#include "support/Hand.h"
#include "support/Player.h"

#include <optional>
#include <string>

namespace support {

/// Strokes in the order of writing.
using Writing = std::vector<Path>;

/// The strokes of an outline image ("b01.png", "17.png") that is shown in `box`.
Writing writingOf(const std::string& outlineImage, const engine::Rect& box);
/// The strokes of the same letter in the other letter style, if it has one.
std::optional<Writing> otherStyleOf(const std::string& outlineImage, const engine::Rect& box);
/// Each stroke but a dot lifted `by` design points short of its end, as where the dashes of the outline stop.
Writing stoppedShort(Writing writing, float by);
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

/// Written backwards (whole, and each stroke alone), with any two strokes swapped, with any one left out, given up
/// halfway along the last, and in the other letter style's order.
std::vector<Mistake> mistakesOf(const Writing& writing, const std::optional<Writing>& otherStyle = {});

} // namespace support
