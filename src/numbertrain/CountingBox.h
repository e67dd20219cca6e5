// A layer of 1 to 20 animals of one kind, which the child may count aloud by touching them; for zero, an empty box.
#pragma once

#include "numberwriting/AnimalKind.h"
#include "numberwriting/NumberWordTable.h"
#include "shell/Basics.h"

#include <bitset>

namespace app {

/// The z-order and tag of a round's layer of animals, and the z-order of the animals, whose tags count up from it.
inline constexpr int animalZ = 200, firstAnimalTag = animalZ + 1;

class CountingBox : public Node {
public:
    CountingBox(int boxCount, AnimalKind kind);

    /// Counts the animals under a point of the scene, each only once, and says how many have been counted.
    void count(Vec2 point);
    /// Sets every animal pulsing again, with a burst in the scene at that z-order.
    void celebrate(int burstZ);

private:
    Node& animal(int index) const { return *child(firstAnimalTag + index); }
    void playSound3();
    void setParticle3(int index, int z);

    int boxCount_;
    std::bitset<NumberWordTable::lastNumber> boxCounted_;
};

} // namespace app
