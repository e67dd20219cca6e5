// The small movements with which things in the games answer a touch.
#pragma once

#include "shell/Basics.h"

namespace app {

/// Grows by an amount, and goes back to its resting scale.
Action swell(float scale, float growth, float upSeconds, float downSeconds);
/// The same, as quick as a press.
Action press(float scale, float growth);
/// Turns to either side that many times, and comes upright.
Action shake(float degrees, int times, float stepSeconds);

/// The endless squash and stretch of a right answer.
Action itemWobble(float scale, float amount);
/// The head-shake of a wrong one.
Action itemShake(float scale, float growth);

} // namespace app
