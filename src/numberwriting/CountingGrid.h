// Where 1 to 20 animals stand to be counted.
#pragma once

#include "shell/PlatformType.h"

namespace app {

/// In base-space points. Row 0 is the top one, so `rowStep` is negative.
struct CountingGrid {
    int left, columnStep, top, rowStep;

    /// The grid of the counting page.
    static CountingGrid of(int count, PlatformType platform = currentPlatform());

    /// The centre of animal `index`, from 0, of `count`, in the design space.
    engine::Vec2 position(int index, int count, PlatformType platform = currentPlatform()) const;
};

} // namespace app
