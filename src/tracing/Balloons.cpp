/*
 * Lays out a page's balloons and turns touches into short animations on them. show fills both the
 * layer and lively, and the other methods reach the balloons through lively alone, so those beyond
 * the page's lines stay still. A popped balloon is skipped by the hit test until its flight has
 * run to the end.
 */
#include "tracing/Balloons.h"

#include <algorithm>

namespace app {
namespace {

constexpr int balloonImages = 7;
constexpr ByPlatform<float> wobbleGrowth{.p2048 = 0.16F, .others = 0.08F};
constexpr ByPlatform<float> bobGrowth{.p2048 = 0.12F, .others = 0.1F};
constexpr Vec2 flight{0, 800};

} // namespace

void Balloons::show(const TracePage& page, int lineCount) {
    removeChildren();
    lively.clear();
    restScale = page.balloonScale();
    for (int number = 1; const auto& place : page.balloons) {
        const auto image = fmt::format("b{}.png", balloonImageIndex);
        const auto sprite = add(Sprite::create(image, page.shownAt(place)), z(), tag() + number);
        sprite->setScale(restScale);
        if (number <= lineCount * page.balloonsPerLine) lively.push_back({sprite.get()});
        // The image changes after each full line's worth of balloons: with four to a line,
        // balloons 1 to 4 share one. Image 7 is followed by image 1.
        if (number++ % page.balloonsPerLine == 0) balloonImageIndex = balloonImageIndex % balloonImages + 1;
    }
}

Balloons::Balloon* Balloons::unpoppedAt(Vec2 point) {
    const auto found = std::ranges::find_if(
        lively, [&](const Balloon& balloon) { return !balloon.balloonPopped && balloon.sprite->isAt(point); });
    return found == lively.end() ? nullptr : &*found;
}

void Balloons::balAni(Vec2 point) {
    if (const auto* balloon = unpoppedAt(point))
        balloon->sprite->run(sequence(scaleTo(0.05F, restScale + wobbleGrowth()), scaleTo(0.1F, restScale)));
}

void Balloons::balAni2(Vec2 point) {
    auto* balloon = unpoppedAt(point);
    if (!balloon) return;
    balloon->balloonPopped = true;
    // A wobble or bob that ran on would change the scale during the flight.
    balloon->sprite->stopActions();
    balloon->sprite->setScale(restScale);
    playSound("effect05.mp3");
    // The callback points into lively, so lively must keep its elements in place until the
    // sequence ends, 1.2 seconds later.
    balloon->sprite->run(sequence(moveBy(0.5F, flight), delay(0.5F), scaleTo(0, 0), moveBy(0, -flight),
                                  scaleTo(0.2F, restScale), call([balloon] { balloon->dBal(); })));
}

void Balloons::successbalAction() {
    for (const auto& balloon : lively) setAni2(*balloon.sprite);
}

void Balloons::setAni2(Node& balloon) const {
    const float stretched = restScale + bobGrowth();
    const auto bob = sequence(scaleTo(0.4F, Vec2(stretched, restScale)), scaleTo(0.4F, Vec2(restScale, stretched)));
    balloon.run(repeatForever(bob));
}

} // namespace app
