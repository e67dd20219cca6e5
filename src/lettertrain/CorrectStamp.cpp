/*
 * Keeps at most a tag's worth of state: the stamp goes in under one fixed tag and is taken out by
 * it, so callers hold no pointer.
 */
#include "lettertrain/CorrectStamp.h"

namespace app::CorrectStamp {
namespace {

constexpr int stampZ = 900, stampTag = 1000;
constexpr ByPlatform<float> gridScale{.p2048 = 0.6F, .others = 0.5F}, rowScale{.p2048 = 0.36F, .others = 0.3F};

} // namespace

void showCorrectStamp(Node& scene, Vec2 position, CardLayout layout) {
    const auto stamp = scene.add(Sprite::create("correct.png", position), stampZ, stampTag);
    stamp->setScale(layout == CardLayout::grid ? gridScale() : rowScale());
    // Clear from the start, or it could show during the delay before the fade.
    stamp->opacity = 0;
    stamp->run(sequence(delay(0.3F), fadeIn(1.0F)));
}

void removeCorrectStamp(Node& scene) {
    scene.removeChild(stampTag);
}

} // namespace app::CorrectStamp
