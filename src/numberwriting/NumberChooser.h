// The balloons from which the child picks a number from 0 to 20.
#pragma once

#include "shell/Basics.h"

namespace app {

class NumberChooser : public Node {
public:
    /// The chooser's z and tag in the scene.
    static constexpr int level = 900;

    NumberChooser();

    /// The number on the balloon at a point of the scene, which then pulses.
    std::optional<int> tap(Vec2 location);
};

} // namespace app
