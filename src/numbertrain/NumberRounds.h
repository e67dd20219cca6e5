// The number game's cycle of rounds, and the draw of each.
#pragma once

#include "lettertrain/Draws.h"
#include "numberwriting/AnimalKind.h"

namespace app {

enum NumberRoundCycle { roundNumberCards, roundNumberTrain, roundHowMany, roundCountingBox };

/// The counter starts at 1. Every kind comes twice in a row.
NumberRoundCycle numberRoundKind(int roundCounter);

inline constexpr int howManyAnimalCount = 10;

struct HowManyDraw {
    /// The kind that is asked for.
    AnimalKind roundAnimalKind = 0;
    std::array<AnimalKind, howManyAnimalCount> howManyKinds{};
    /// Four consecutive numbers. The answer is how many of the animals are of that kind.
    CardDraw cards;
};

/// From 0 to 20.
CardDraw drawNumberCards();
/// From 1 to 20.
TrainDraw drawNumberTrain();
HowManyDraw drawHowMany();

} // namespace app
