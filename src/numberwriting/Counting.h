// The animals wherever the child counts them: which kind comes next, where they stand and how they pulse.
#pragma once

#include "numberwriting/AnimalKind.h"
#include "numberwriting/CountingGrid.h"
#include "shell/Basics.h"

namespace app {

/// Any kind but the previous one, which is 0 if there was none.
AnimalKind drawAnimalKind(AnimalKind previous);

/// Adds `count` pulsing animals to the layer, tagged upwards from `firstTag`.
void placeAnimals(Node& layer, AnimalKind kind, int count, const CountingGrid& grid, int z, int firstTag);

/// The endless pulse of one of `count` animals.
void iconAction(Node& animal, int count);
/// Ends the pulse, at the resting scale.
void stopIconAction(Node& animal, int count);

} // namespace app
