/*
 * Fades word images into a round's layer, either at a given place or on the shelf with a shadow
 * bar behind. Label and bar are found again by tag alone, so a caller must leave `tag + 1` free
 * for the bar.
 */
#include "lettertrain/WordLabel.h"

#include "lettertrain/TrainGame.h"

namespace app::WordLabel {
namespace {

constexpr int labelZ = 200, barZ = 199;
constexpr float barMargin = 10, barFadeSeconds = 0.5F;

Ref<Node> fadingIn(Ref<Node> node, Vec2 position, float seconds) {
    node->position = position;
    node->opacity = 0;
    node->run(fadeIn(seconds));
    return node;
}

} // namespace

Ref<Node> show(Node& roundLayer, const std::string& image, Vec2 position, int tag, float fadeSeconds) {
    return roundLayer.add(fadingIn(Sprite::create(image), position, fadeSeconds), labelZ, tag);
}

void showOnBar(Node& roundLayer, const std::string& image, int tag, float fadeSeconds) {
    const int barTag = tag + 1;
    roundLayer.removeChild(tag);
    roundLayer.removeChild(barTag);
    // The label comes first because the bar is cut to its size: a label 120 wide gives a bar 130
    // wide, and z 199 puts it behind the label's 200.
    const Vec2 size = show(roundLayer, image, shelfCentre(), tag, fadeSeconds)->size;
    const auto bar = Sprite::cut("shadowbar.png", {0, 0, size.x + barMargin, size.y});
    roundLayer.add(fadingIn(bar, shelfCentre(), barFadeSeconds), barZ, barTag);
}

} // namespace app::WordLabel
