#include "lettertrain/ChoiceCard.h"

#include "lettertrain/Draws.h"
#include "shell/CommonS.h"

namespace app {
namespace {

constexpr int frameTagStep = 1, itemTagStep = 11, itemZStep = 2;
/// The least room under a card, which the row keeps on the smaller screens.
constexpr float bottomMargin = 5;

/// In the base space.
using Slots = std::array<Vec2, cardCount>;

constexpr Slots gridOf(float left, float right, float top, float bottom) {
    return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
}

constexpr Slots rowOf(std::array<float, cardCount> x, float y) {
    return {{{x[0], y}, {x[1], y}, {x[2], y}, {x[3], y}}};
}

/// In the order of `CardLayout`.
const std::array<ByPlatform<Slots>, 3> layouts{{
    {.p2048 = gridOf(145, 345, 255, 100), .p1136 = gridOf(145, 335, 250, 120), .others = gridOf(155, 345, 250, 120)},
    {.p2048 = rowOf({90, 190, 290, 390}, -2),
     .p1136 = rowOf({90, 190, 290, 390}, 30),
     .others = rowOf({94, 191, 289, 386}, 30)},
    {.p2048 = rowOf({82, 187, 292, 397}, 80), .others = rowOf({82, 187, 292, 397}, 100)},
}};

} // namespace

void ChoiceCard::add(Node& roundLayer, int slot, const CardRules& rules, const std::string& itemImage) {
    const Vec2 base = layouts[static_cast<int>(rules.layout)]()[slot];
    Vec2 point = CommonS::uccp(base.x, base.y);
    const int tag = roundLayer.tag();
    const auto frame =
        roundLayer.add(Sprite::ofFrame(fmt::format("numbercard{}", slot + 1)), tag, tag + frameTagStep + slot);
    frame->setScale(rules.cardScale());
    // A row as tall as the shelf that it stands on would lose its rims at the screen's edge, so it rises a little.
    point.y = std::max(point.y, frame->size.y * rules.cardScale() / 2 + bottomMargin);
    frame->position = point;
    roundLayer.add(Sprite::create(itemImage, point), tag + itemZStep, tag + itemTagStep + slot)
        ->setScale(rules.itemScale());
}

ChoiceCard ChoiceCard::in(const Node& roundLayer, int slot) {
    const int tag = roundLayer.tag();
    return {*roundLayer.child(tag + frameTagStep + slot), *roundLayer.child(tag + itemTagStep + slot)};
}

std::optional<int> ChoiceCard::slotAt(const Node& roundLayer, Vec2 point) {
    for (int slot = 0; slot < cardCount; ++slot)
        if (in(roundLayer, slot).frame.isAt(point)) return slot;
    return std::nullopt;
}

} // namespace app
