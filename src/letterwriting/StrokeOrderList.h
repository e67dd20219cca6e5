// Reads the checkpoints of a letter or a number from a stroke-order list.
#pragma once

#include "engine/PropertyList.h"

namespace app::StrokeOrderList {

/// The listed positions of checkpoints 1, 2, 3 and so on of an entry; a WritingGuide says where they stand.
/// An entry that is missing or damaged has none at all, since what is left of it could pass half a letter.
std::vector<engine::Vec2> positions(const engine::PropertyList& list, int keyNumber);

} // namespace app::StrokeOrderList
