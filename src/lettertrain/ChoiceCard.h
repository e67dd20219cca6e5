// One of a round's four answer cards, with the letter, number or picture that it carries.
#pragma once

#include "shell/Basics.h"

namespace app {

enum class CardLayout { grid, row, trainRow };

/// What each movement adds to the resting scale: the touched card's, a right item's, a wrong item's, and that of the
/// right item when it is revealed after a wrong one.
struct CardGrowth {
    float pulse = 0.1F, wobble = 0, shake = 0, revealWobble = 0;
};

/// How the cards of a kind of round look, and how they answer a touch.
struct CardRules {
    CardLayout layout;
    ByPlatform<float> cardScale, itemScale;
    int burstKind;
    CardGrowth growth;
};

/// Of the cards in the grid.
inline constexpr ByPlatform<float> cardScale{.p2048 = 1.0F, .others = 0.96F};

/// The two nodes lie side by side in the round's layer, whose tag their tags and z-orders count from.
struct ChoiceCard {
    Node& frame;
    Node& item;

    static void add(Node& roundLayer, int slot, const CardRules& rules, const std::string& itemImage);
    static ChoiceCard in(const Node& roundLayer, int slot);
    /// The slot of the first card under a point of the scene.
    static std::optional<int> slotAt(const Node& roundLayer, Vec2 point);
};

} // namespace app
