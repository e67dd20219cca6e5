/*
 * Makes the balloons and answers a tap on one with a pulse and its index. Nothing is stored: the
 * index is the balloon's place among the layer's children, so another child in front would shift
 * the choice.
 */
#include "letterwriting/ChooserBalloon.h"

#include <algorithm>

namespace app::ChooserBalloon {
namespace {

constexpr ByPlatform<float> restingScale{.p2048 = 1.0F, .others = 0.85F};
constexpr ByPlatform<float> pulseScale{.p2048 = 1.5F, .others = 1.35F};

} // namespace

Ref<Node> create(const std::string& image, Vec2 position) {
    auto balloon = Sprite::create(image, position);
    balloon->setScale(restingScale());
    return balloon;
}

std::optional<int> tap(const Node& layer, Vec2 location) {
    const auto& balloons = layer.children();
    const auto hit = std::ranges::find_if(balloons, [&](const auto& balloon) { return balloon->isAt(location); });
    if (hit == balloons.end()) return std::nullopt;
    (*hit)->run(sequence(scaleTo(0.2F, pulseScale()), scaleTo(0.2F, restingScale())));
    // The pulse takes 0.4 s, and so ends within `choiceDelay`.
    return static_cast<int>(hit - balloons.begin());
}

} // namespace app::ChooserBalloon
