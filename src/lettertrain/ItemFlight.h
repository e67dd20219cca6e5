// The way of a chosen item from its card to the gap in the train, and of a wrong one back.
#pragma once

#include "shell/Basics.h"

namespace app {

struct ItemFlight {
    static constexpr int flourishCount = 4;
    /// From the touch until the item is in the gap.
    static constexpr float arrivalSeconds = 1.25F;

    Vec2 card, gap;
    /// The item's resting scale.
    float scale;
    /// What the item does on the way: it grows, spins, stretches wide or stretches tall.
    int flourish;

    Action toGap() const;
    Action back() const;
};

} // namespace app
