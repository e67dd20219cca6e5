/*
 * Builds the timed movements with which cards and pictures answer a touch. The functions only
 * compose actions and hold no state; a caller runs the result on a node. Scales are absolute, so
 * the caller passes the node's resting scale for the movement to end on.
 */
#include "lettertrain/Motions.h"

namespace app {

Action swell(float scale, float growth, float upSeconds, float downSeconds) {
    return sequence(scaleTo(upSeconds, scale + growth), scaleTo(downSeconds, scale));
}

Action press(float scale, float growth) {
    return swell(scale, growth, 0.1F, 0.15F);
}

// Each of the `times` steps swings to +degrees and then to -degrees, and one last step returns to
// 0. With 15 degrees, 4 times and 0.1 s that takes 4 * 0.2 + 0.1 = 0.9 s.
Action shake(float degrees, int times, float stepSeconds) {
    std::vector steps(times, sequence(rotateTo(stepSeconds, degrees), rotateTo(stepSeconds, -degrees)));
    steps.push_back(rotateTo(stepSeconds, 0));
    return sequence(std::move(steps));
}

Action itemWobble(float scale, float amount) {
    return repeatForever(
        sequence(scaleTo(0.3F, Vec2(scale + amount, scale)), scaleTo(0.3F, Vec2(scale, scale + amount))));
}

Action itemShake(float scale, float growth) {
    return sequence(scaleTo(0.1F, scale + growth), shake(15, 4, 0.1F), scaleTo(0.1F, scale));
}

} // namespace app
