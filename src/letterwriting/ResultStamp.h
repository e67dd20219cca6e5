// The pictures that give the verdict on a written letter or number. Each fades in, stays a moment and removes itself.
#pragma once

#include "shell/Basics.h"

namespace app::ResultStamp {

/// `onShown` runs once the stamp is fully there.
Ref<Node> success(Vec2 position, std::function<void()> onShown);
Ref<Node> failure(Vec2 position);

} // namespace app::ResultStamp
