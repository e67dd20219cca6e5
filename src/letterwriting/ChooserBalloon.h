// The balloons from which a letter or a number is chosen.
#pragma once

#include "shell/Basics.h"

namespace app::ChooserBalloon {

/// Seconds from the tap on a balloon to the next page.
inline constexpr float choiceDelay = 0.8F;

Ref<Node> create(const std::string& image, Vec2 position);
/// Pulses the first balloon of a layer that lies at a point of the scene, and gives its index.
std::optional<int> tap(const Node& layer, Vec2 location);

} // namespace app::ChooserBalloon
