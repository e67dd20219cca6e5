// What counting looks like wherever the child counts: the animals, their pulse and stars, and a number's word.
#pragma once

#include "letterwriting/StarBurst.h"
#include "numberwriting/AnimalKind.h"
#include "numberwriting/CountingGrid.h"
#include "shell/Basics.h"

namespace app {

/// Any kind but the previous one, which is 0 if there was none.
AnimalKind drawAnimalKind(AnimalKind previous);

/// Adds `count` pulsing animals to the layer, tagged upwards from `firstTag`, and gives them in that order.
std::vector<Ref<Node>> placeAnimals(Node& layer, AnimalKind kind, int count, const CountingGrid& grid, int z,
                                    int firstTag);

/// The endless pulse of one of `count` animals.
void iconAction(Node& animal, int count);
/// Ends the pulse, at the resting scale.
void stopIconAction(Node& animal, int count);

/// The stars of the animal that was counted as `order`, from 1. The more animals there are, the smaller the burst.
StarBurst countingBurst(int count, int order, float lifeVariance);

/// The word for a number from 0 to 20, large and in the number's colour.
Ref<Label> numberWordLabel(int number, Vec2 position);

} // namespace app
