/*
 * Keeps five sprites looping above a locomotive's pump, each fading in, then rising while it grows
 * and fades out. The puffs are children of the round layer, not of the pump, so they rise freely
 * and look up the pump's position only when a loop begins.
 */
#include "lettertrain/SmokePuff.h"

namespace app::SmokePuff {
namespace {

constexpr int puffCount = 5;
constexpr float puffOffsetY = 60;
/// In the base space.
constexpr ByPlatform<float> puffRise{.p2048 = 100.0F, .others = 80.0F};
constexpr float fadeSeconds = 0.3F, riseSeconds = 1.2F;
/// Spreads the puffs evenly over a loop.
constexpr float lag = (fadeSeconds + riseSeconds) / puffCount;

// Adds the parent's position because the pump's own is relative to its parent, while the puff lies
// in the round layer.
void resetPong(Node& puff, const Node& pump) {
    puff.position = pump.position + pump.parent()->position + Vec2(0, puffOffsetY);
    puff.setScale(0.5F);
    puff.opacity = 0;
}

void pongAni(Node& puff, const Node& pump) {
    const Action rise =
        together(moveBy(riseSeconds, {0, 2 * puffRise()}), scaleTo(riseSeconds, 1.5F), fadeOut(riseSeconds));
    // The reset opens each loop, so a puff starts again from wherever the pump has moved to by
    // then.
    puff.run(repeatForever(sequence(call([&] { resetPong(puff, pump); }), fadeIn(fadeSeconds), rise)));
}

} // namespace

void start(Node& roundLayer, int z, const Node& pump) {
    for (int index = 0; index < puffCount; ++index) {
        Node& puff = *roundLayer.add(Sprite::create(sizedImage("pong")), z, z + 1 + index);
        resetPong(puff, pump);
        // The lag is (0.3 + 1.2) / 5 = 0.3 s, so the puffs start at 0, 0.3, 0.6, 0.9 and 1.2 s,
        // and the first loops again at 1.5 s.
        puff.scheduleOnce("pongAni", lag * static_cast<float>(index), [&] { pongAni(puff, pump); });
    }
}

} // namespace app::SmokePuff
