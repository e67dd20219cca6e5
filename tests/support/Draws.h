// What must hold for every draw of a round, in either train game.
#pragma once

#include "engine/Random.h"
#include "lettertrain/Draws.h"

#include <gmock/gmock.h>

#include <set>

namespace support {

/// Calls `check` under each of many seeds, until it fails.
inline void forManySeeds(const std::function<void()>& check) {
    for (std::uint32_t seed = 0; seed < 5000 && !testing::Test::HasFailure(); ++seed) {
        engine::seedRandom(seed);
        check();
    }
    engine::seedRandom(std::nullopt);
}

inline std::set<int> range(int first, int last) {
    std::set<int> values;
    for (int value = first; value <= last; ++value) values.insert(value);
    return values;
}

template <class Values>
std::set<int> setOf(const Values& values) {
    return {values.begin(), values.end()};
}

/// Consecutive cargo and four different cards, of which only the missing one belongs to the train.
inline void expectSoundTrain(const app::TrainDraw& train) {
    EXPECT_THAT(train.cargo.size(), testing::AnyOf(3U, 4U));
    EXPECT_THAT(train.cargo, testing::ElementsAreArray(range(train.cargo.front(), train.cargo.back())));
    EXPECT_EQ(setOf(train.cards.cardItems).size(), 4U);
    EXPECT_EQ(train.cards.answer(), train.cargo.at(train.gapIndex));
    EXPECT_THAT(train.cards.cardItems, testing::Contains(testing::AnyOfArray(train.cargo)).Times(1));
}

} // namespace support
