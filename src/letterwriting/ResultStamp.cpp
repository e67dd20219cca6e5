/*
 * Builds a picture that starts invisible and runs one sequence: appear, wait, remove itself.
 * Success is gone after 0.3 + 1 + 1 = 2.3 seconds and failure after 2, so `onShown` runs a second
 * before its stamp goes.
 */
#include "letterwriting/ResultStamp.h"

namespace app::ResultStamp {
namespace {

constexpr ByPlatform<float> stampScale{.p2048 = 1.1F, .others = 1.0F};

Ref<Node> stamp(const std::string& image, Vec2 position, Action appear) {
    auto sprite = Sprite::create(image, position);
    sprite->setScale(stampScale());
    sprite->opacity = 0;
    sprite->run(sequence(std::move(appear), delay(1.0F), removeSelf()));
    return sprite;
}

} // namespace

Ref<Node> success(Vec2 position, std::function<void()> onShown) {
    return stamp("good.png", position, sequence(delay(0.3F), fadeIn(1.0F), call(std::move(onShown))));
}

Ref<Node> failure(Vec2 position) {
    return stamp("try.png", position, fadeIn(1.0F));
}

} // namespace app::ResultStamp
