/*
 * Draws a dot as two sprites that share a position and a resting scale, and switches them between
 * hidden, waiting, current and swept. The layer and the TraceDot both hold the sprites, so a
 * copied TraceDot drives the same pair.
 */
#include "tracing/TraceDot.h"

namespace app {
namespace {

constexpr ByPlatform<float> firstDotScale{.p2048 = 0.635F, .others = 0.5F};
constexpr ByPlatform<float> dotScale{.p2048 = 0.475F, .others = 0.35F};
constexpr float pulseGrowth = 0.05F, bounceGrowth = 0.08F;

} // namespace

TraceDot::TraceDot(Node& layer, int slot, int imageNumber, Vec2 position, bool first)
    : base(Sprite::create(fmt::format("t{:02}b.png", imageNumber), position)),
      highlight(Sprite::create(fmt::format("t{:02}f.png", imageNumber), position)),
      restScale(first ? firstDotScale() : dotScale()) {
    // Each slot takes two tags: slot 3 on a layer tagged 1000 gives 1007 and 1008. Dots on one
    // layer therefore need different slots.
    layer.add(base, layer.z(), layer.tag() + 2 * slot + 1);
    layer.add(highlight, layer.z() + 1, layer.tag() + 2 * slot + 2);
    setWaiting();
    // setWaiting has just shown the base, so hiding it has to come last.
    base->visible = false;
}

void TraceDot::setWaiting() {
    for (const auto& sprite : {base, highlight}) {
        sprite->stopActions();
        sprite->setScale(restScale);
    }
    base->visible = true;
    highlight->visible = false;
}

void TraceDot::setAni() {
    base->visible = highlight->visible = true;
    const auto grow = scaleTo(0.5F, restScale + pulseGrowth), shrink = scaleTo(0.5F, restScale);
    base->run(repeatForever(sequence(grow, shrink)));
    highlight->run(repeatForever(sequence(together(grow, fadeIn(0.3F)), together(shrink, fadeOut(0.3F)))));
}

// This stops no earlier action, so the endless pulse of setAni has to be ended by setWaiting
// first.
void TraceDot::setAni2() {
    base->visible = highlight->visible = true;
    highlight->opacity = 0;
    const auto grow = scaleTo(0.1F, restScale + bounceGrowth), shrink = scaleTo(0.1F, restScale);
    base->run(sequence(grow, shrink, fadeOut(0.3F)));
    highlight->run(sequence(together(grow, fadeIn(0.1F)), together(shrink, fadeOut(0.1F))));
}

} // namespace app
