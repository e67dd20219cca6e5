// What chance decides in a round of either game, as plain values.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace app {

inline constexpr int cardCount = 4;
/// Letters and numbers are drawn by class: class c holds c, c + 7, c + 14 and so on, so different classes never clash.
inline constexpr int classCount = 7;

struct CardDraw {
    /// The letter, word or number on each card.
    std::array<int, cardCount> cardItems{};
    int answerIndex = -1;

    int answer() const { return cardItems.at(answerIndex); }
};

struct TrainDraw {
    /// What each car carries, from the locomotive back.
    std::vector<int> cargo;
    /// The car whose cargo is missing. The answer card carries it.
    int gapIndex = 0;
    CardDraw cards;
};

/// Calls `draw` until it has given that many different values.
std::vector<int> drawDistinct(int count, const std::function<int()>& draw);
/// Different numbers from 1 to `last`.
std::vector<int> drawDistinctUpTo(int count, int last);
/// The numbers from 0 to `count` - 1 in any order.
std::vector<int> drawOrder(int count);

/// Gives each of four keys' items a card, and makes any of them the answer.
CardDraw drawCards(const std::vector<int>& keys, const std::function<int(int key)>& itemOf);
/// Three or four consecutive values from 1 to `last`. The wrong cards carry values that are not on the train.
TrainDraw drawTrain(int last, const std::function<int(int valueClass)>& drawOfClass);

} // namespace app
