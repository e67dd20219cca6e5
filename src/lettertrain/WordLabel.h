// The written word that fades in after an answer or a match.
#pragma once

#include "shell/Basics.h"

namespace app::WordLabel {

Ref<Node> show(Node& roundLayer, const std::string& image, Vec2 position, int tag, float fadeSeconds);
/// On the shelf, on a bar that has the next tag. It replaces any label and bar with those tags.
void showOnBar(Node& roundLayer, const std::string& image, int tag, float fadeSeconds);

} // namespace app::WordLabel
