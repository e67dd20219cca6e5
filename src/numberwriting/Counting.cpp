#include "numberwriting/Counting.h"

#include "numberwriting/AnimalScaleTable.h"

namespace app {

AnimalKind drawAnimalKind(AnimalKind previous) {
    AnimalKind kind = previous;
    while (kind == previous) kind = randomBelow(animalKindCount) + 1;
    return kind;
}

void placeAnimals(Node& layer, AnimalKind kind, int count, const CountingGrid& grid, int z, int firstTag) {
    for (int i = 0; i < count; ++i) {
        const auto animal = layer.add(Sprite::create(animalBodyImage(kind), grid.position(i, count)), z, firstTag + i);
        animal->setScale(AnimalScaleTable::scale(count));
        iconAction(*animal, count);
    }
}

void iconAction(Node& animal, int count) {
    const float resting = AnimalScaleTable::scale(count);
    animal.run(repeatForever(sequence(scaleTo(0.5F, static_cast<float>(resting + 0.06)), scaleTo(0.5F, resting))));
}

void stopIconAction(Node& animal, int count) {
    animal.stopActions();
    animal.setScale(AnimalScaleTable::scale(count));
}

} // namespace app
