#include "lettertrain/ItemFlight.h"

#include "lettertrain/Motions.h"

namespace app {
namespace {

constexpr float outSeconds = 1.0F, backSeconds = 0.8F;
constexpr float spinDegrees = 720;

struct ItemFlourish {
    /// What it adds to the scale. An item that does not grow spins.
    Vec2 growth{0};
    /// When the item is largest, on each way.
    float outPeak = 0, backPeak = 0;

    Action action(float scale, float peak, float seconds, float spin) const {
        if (growth == Vec2(0)) return rotateBy(seconds, spin);
        return sequence(scaleTo(peak, scale + growth), scaleTo(seconds - peak, scale));
    }
};

const std::array<ItemFlourish, ItemFlight::flourishCount> flourishes{
    {{{0.4F, 0.4F}, 0.85F, 0.2F}, {}, {{0.4F, 0.2F}, 0.6F, 0.3F}, {{0.2F, 0.4F}, 0.6F, 0.3F}}};

bool startsRightOfGap(const ItemFlight& flight) {
    return flight.card.x >= flight.gap.x;
}

/// The item rolls the way that it flies.
float outwardSpin(const ItemFlight& flight) {
    return startsRightOfGap(flight) ? -spinDegrees : spinDegrees;
}

} // namespace

Action ItemFlight::toGap() const {
    const glm::dvec2 share(startsRightOfGap(*this) ? 0.6 : 0.4, 0.65);
    const Vec2 bend = glm::trunc(glm::dvec2(card + gap) * share);
    const auto& style = flourishes.at(flourish);
    return sequence(press(scale, 0.05F), together(bezierTo(outSeconds, card, bend, gap),
                                                  style.action(scale, style.outPeak, outSeconds, outwardSpin(*this))));
}

Action ItemFlight::back() const {
    const auto& style = flourishes.at(flourish);
    return together(moveTo(backSeconds, card), style.action(scale, style.backPeak, backSeconds, -outwardSpin(*this)));
}

} // namespace app
