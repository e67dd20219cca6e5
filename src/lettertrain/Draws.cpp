/*
 * Makes each random choice by drawing again until a value fits. One loop, `fillDistinct`, serves
 * the plain draws, the shuffled orders and the classes of the wrong cards. `drawTrain` lays out
 * consecutive cargo, picks the gap, collects four choices with the missing value in front, and
 * then shuffles them onto the cards.
 */
#include "lettertrain/Draws.h"

#include "engine/Random.h"

#include <algorithm>

namespace app {
namespace {

using engine::randomBelow;

constexpr int fewestCars = 3;

bool holds(const std::vector<int>& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

// Keeps what `values` already holds and adds to it. `draw` must be able to supply enough new
// values, or the loop does not end.
void fillDistinct(std::vector<int>& values, int count, const std::function<int()>& draw) {
    while (std::ssize(values) < count)
        if (const int value = draw(); !holds(values, value)) values.push_back(value);
}

/// The missing value, and then three distractors.
std::vector<int> drawChoices(const TrainDraw& train, const std::function<int(int)>& drawOfClass) {
    std::vector choices{train.cargo[train.gapIndex]};
    // A missing 10 puts class 3 in front, so that 3 is not drawn again for a wrong card.
    std::vector classes{choices.front() % classCount};
    fillDistinct(classes, cardCount, [] { return randomBelow(classCount) + 1; });
    // A class has at least two values and a train at most one of each class, so one is always free.
    while (choices.size() < classes.size())
        if (const int value = drawOfClass(classes[choices.size()]); !holds(train.cargo, value))
            choices.push_back(value);
    return choices;
}

} // namespace

std::vector<int> drawDistinct(int count, const std::function<int()>& draw) {
    std::vector<int> values;
    fillDistinct(values, count, draw);
    return values;
}

std::vector<int> drawDistinctUpTo(int count, int last) {
    return drawDistinct(count, [last] { return randomBelow(last) + 1; });
}

std::vector<int> drawOrder(int count) {
    // Asking for as many values as there are makes the result a permutation.
    return drawDistinct(count, [count] { return randomBelow(count); });
}

CardDraw drawCards(const std::vector<int>& keys, const std::function<int(int)>& itemOf) {
    CardDraw cards;
    for (int slot = 0; slot < cardCount; ++slot) cards.cardItems[slot] = itemOf(keys.at(slot));
    cards.answerIndex = randomBelow(cardCount);
    return cards;
}

TrainDraw drawTrain(int last, const std::function<int(int)>& drawOfClass) {
    TrainDraw train;
    const int carCount = fewestCars + randomBelow(2);
    // The last car must not pass `last`: four cars up to 26 start at 1 to 23, and 23 ends at 26.
    const int first = randomBelow(last - carCount + 1) + 1;
    for (int car = 0; car < carCount; ++car) train.cargo.push_back(first + car);
    train.gapIndex = randomBelow(carCount);

    const auto choices = drawChoices(train, drawOfClass);
    const auto order = drawOrder(cardCount);
    for (int slot = 0; slot < cardCount; ++slot) {
        train.cards.cardItems[slot] = choices[order[slot]];
        // Choice 0 is the missing value, so the order 2, 0, 3, 1 puts the answer in slot 1.
        if (order[slot] == 0) train.cards.answerIndex = slot;
    }
    return train;
}

} // namespace app
