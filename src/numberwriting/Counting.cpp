/*
 * Places the animals, makes them pulse, and styles the stars and the number's word. Sizes come
 * from tables by how many animals there are, so the calls for one group must be given the same
 * count.
 */
#include "numberwriting/Counting.h"

#include "letterwriting/SevenColorTable.h"
#include "numberwriting/AnimalScaleTable.h"
#include "numberwriting/ByCount.h"
#include "numberwriting/NumberWordTable.h"

namespace app {
namespace {

struct BurstSize {
    int upTo;
    float startSize, speedVariance;
};

// Rows must rise by upTo. Four animals use the row for 5: start size 15 and speed variance 600.
constexpr auto burstSizes = std::to_array<BurstSize>(
    {{1, 30, 800}, {3, 20, 700}, {5, 15, 600}, {8, 10, 500}, {10, 5, 400}, {15, 0, 250}, {20, 0, 200}});

constexpr ByPlatform<int> numberWordSize{.p2048 = 76, .others = 70};
constexpr Color zeroColor{196, 196, 196};

} // namespace

AnimalKind drawAnimalKind(AnimalKind previous) {
    // Starting from the previous kind makes the loop draw at least once. Kinds start at 1, so a
    // previous 0 accepts the first draw.
    AnimalKind kind = previous;
    while (kind == previous) kind = randomBelow(animalKindCount) + 1;
    return kind;
}

std::vector<Ref<Node>> placeAnimals(Node& layer, AnimalKind kind, int count, const CountingGrid& grid, int z,
                                    int firstTag) {
    std::vector<Ref<Node>> animals;
    for (int i = 0; i < count; ++i) {
        const auto animal = layer.add(Sprite::create(animalBodyImage(kind), grid.position(i, count)), z, firstTag + i);
        animal->setScale(AnimalScaleTable::scale(count));
        iconAction(*animal, count);
        animals.push_back(animal);
    }
    return animals;
}

void iconAction(Node& animal, int count) {
    const float resting = AnimalScaleTable::scale(count);
    // The swell adds the same 0.06 at whatever size, so small animals pulse more visibly: 1.0
    // grows by 6 percent, 0.3 by 20.
    animal.run(repeatForever(sequence(scaleTo(0.5F, static_cast<float>(resting + 0.06)), scaleTo(0.5F, resting))));
}

// The count must be the one the pulse was started with, or the animal comes to rest at another
// size.
void stopIconAction(Node& animal, int count) {
    animal.stopActions();
    animal.setScale(AnimalScaleTable::scale(count));
}

StarBurst countingBurst(int count, int order, float lifeVariance) {
    const BurstSize& size = rowForCount(burstSizes, count);
    return {.color = SevenColorTable::ofNumber(order),
            .startSize = size.startSize,
            .speed = 100,
            .speedVariance = size.speedVariance,
            .lifeVariance = lifeVariance};
}

Ref<Label> numberWordLabel(int number, Vec2 position) {
    const Color color = number == 0 ? zeroColor : SevenColorTable::ofNumber(number);
    return outlinedLabel(std::string(NumberWordTable::word(number, status().getLanguage())), numberWordSize(), color, 8,
                         position);
}

} // namespace app
