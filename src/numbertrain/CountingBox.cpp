/*
 * Shows a number as that many animals and says the running count as they are tapped. The
 * constructor places them by a grid from the table. `count` marks those under the finger in
 * `boxCounted_`, and `playSound3` says how many marks there are, so the order of tapping does not
 * matter. `celebrate` sets the animals moving again with a burst for each, and leaves the marks as
 * they are.
 */
#include "numbertrain/CountingBox.h"

#include "numberwriting/ByCount.h"
#include "numberwriting/Counting.h"
#include "shell/VoiceLine.h"

namespace app {
namespace {

constexpr Place emptyBoxPlace = Place::centred(240, 189);
constexpr float burstLifeVariance = 1.0F;

struct GridRow {
    int upTo;
    ByPlatform<CountingGrid> grid;
};

// The rows rise in `upTo` to 20. Counts such as 5 or 12 have no row of their own and depend on
// `rowForCount` to find one.
constexpr auto BoxGridTable = std::to_array<GridRow>({
    {1, {.others = {240, 0, 190, 0}}},
    {2, {.others = {140, 200, 190, 0}}},
    {3, {.others = {90, 150, 190, 0}}},
    {4, {.p2048 = {{150, 180, 260, -130}}, .others = {160, 160, 250, -110}}},
    {6, {.p2048 = {{115, 125, 260, -68}}, .p1136 = {{120, 120, 250, -55}}, .others = {130, 110, 250, -55}}},
    {8, {.p2048 = {{105, 100, 255, -125}}, .p1136 = {{85, 105, 250, -110}}, .others = {105, 100, 250, -110}}},
    {10, {.p2048 = {{85, 85, 253, -115}}, .p1136 = {{70, 90, 248, -105}}, .others = {100, 80, 248, -105}}},
    {15, {.p2048 = {{85, 87, 283, -90}}, .p1136 = {{70, 90, 263, -70}}, .others = {100, 80, 263, -70}}},
    {16, {.p2048 = {{85, 87, 298, -70}}, .p1136 = {{70, 90, 276, -49}}, .others = {100, 80, 276, -55}}},
    {20, {.p2048 = {{85, 87, 298, -70}}, .p1136 = {{70, 90, 276, -55}}, .others = {100, 80, 276, -55}}},
});

} // namespace

CountingBox::CountingBox(int boxCount, AnimalKind kind) : boxCount_(boxCount) {
    // Zero has a single picture in place of animals. The loops below then run no rounds, so
    // `animal` is not asked for one.
    if (boxCount == 0)
        add(Sprite::create(tabletVariant("numberbox"), emptyBoxPlace()), animalZ, animalZ)->rotation = 90;
    else
        placeAnimals(*this, kind, boxCount, rowForCount(BoxGridTable, boxCount).grid(), animalZ, firstAnimalTag);
}

void CountingBox::count(Vec2 point) {
    // Compared after the loop, so a touch speaks at most once. If it hits two new animals after
    // two were counted, the voice goes straight to four; if it hits none, there is no voice.
    const auto counted = boxCounted_.count();
    for (int index = 0; index < boxCount_; ++index) {
        if (boxCounted_[index] || !animal(index).isAt(point)) continue;
        stopIconAction(animal(index), boxCount_);
        boxCounted_.set(index);
    }
    if (boxCounted_.count() > counted) playSound3();
}

void CountingBox::playSound3() {
    const int boxTapCount = static_cast<int>(boxCounted_.count());
    voices().answer(NumberWordTable::voice(boxTapCount, status().getLanguage()));
}

void CountingBox::celebrate(int burstZ) {
    for (int index = 0; index < boxCount_; ++index) {
        // An animal that was not counted may still be moving. It is stopped first, so that the
        // burst takes its position at rest.
        stopIconAction(animal(index), boxCount_);
        setParticle3(index, burstZ);
        iconAction(animal(index), boxCount_);
    }
}

void CountingBox::setParticle3(int index, int z) {
    // Indexes start at 0 but the burst is told a number from 1. The burst is added to the parent,
    // so the box must have one by now.
    countingBurst(boxCount_, index + 1, burstLifeVariance).addTo(*parent(), animal(index).position, z);
}

} // namespace app
