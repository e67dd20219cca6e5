/*
 * Decides which kind of round comes next and draws its numbers. Cards and trains draw by class,
 * while a how-many round first draws a count and then builds both animals and cards around it, so
 * that the two agree.
 */
#include "numbertrain/NumberRounds.h"

#include "engine/Random.h"
#include "numberwriting/Counting.h"
#include "numberwriting/NumberWordTable.h"

#include <algorithm>

namespace app {
namespace {

constexpr int roundsPerCycle = 8;
/// The class that holds nothing but 0.
constexpr int zeroClass = classCount + 1;

/// Zero is drawn a third as often as its share.
int drawClass() {
    const int numberClass = randomBelow(zeroClass) + 1;
    return numberClass != zeroClass || randomBelow(3) == 0 ? numberClass : randomBelow(classCount) + 1;
}

int drawOfClass(int numberClass) {
    if (numberClass == zeroClass) return 0;
    // The numbers of a class lie classCount apart. The last class has two instead of three,
    // leaving out 3 * classCount.
    return numberClass + classCount * randomBelow(numberClass == classCount ? 2 : 3);
}

/// Any four consecutive numbers from 1 to 10 that have `count` among them.
CardDraw drawAround(int count) {
    // The run must reach count and stay within 1 to 10: for 2 it starts at 1 or 2, for 9 at 6 or
    // 7.
    const int lowest = std::max(1, count - cardCount + 1);
    const int highest = std::min(count, howManyAnimalCount - cardCount + 1);
    const int first = highest - randomBelow(highest - lowest + 1);
    const auto order = drawOrder(cardCount);
    CardDraw cards;
    for (int slot = 0; slot < cardCount; ++slot) {
        cards.cardItems[slot] = first + order[slot];
        if (cards.cardItems[slot] == count) cards.answerIndex = slot;
    }
    return cards;
}

} // namespace

NumberRoundCycle numberRoundKind(int roundCounter) {
    // Rounds 1 and 2 give kind 0, 7 and 8 give kind 3, and round 9 starts again at 0.
    return static_cast<NumberRoundCycle>((roundCounter - 1) % roundsPerCycle / 2);
}

CardDraw drawNumberCards() {
    // Distinct classes share no number, so no two cards are alike.
    return drawCards(drawDistinct(cardCount, drawClass), drawOfClass);
}

TrainDraw drawNumberTrain() {
    return drawTrain(NumberWordTable::lastNumber, drawOfClass);
}

HowManyDraw drawHowMany() {
    HowManyDraw draw{.roundAnimalKind = randomBelow(animalKindCount) + 1};
    const int count = randomBelow(howManyAnimalCount) + 1;
    std::ranges::transform(drawOrder(howManyAnimalCount), draw.howManyKinds.begin(), [&](int rank) {
        return rank < count ? draw.roundAnimalKind : drawAnimalKind(draw.roundAnimalKind);
    });
    draw.cards = drawAround(count);
    return draw;
}

} // namespace app
