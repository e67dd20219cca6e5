// The letter game's cycle of rounds, and the draw of each. Letters are alphabet positions and words are word numbers,
// as `AlphabetTable` counts them.
#pragma once

#include "lettertrain/Draws.h"
#include "letterwriting/AlphabetTable.h"

namespace app {

enum RoundCycle {
    roundLetterCards,
    roundPictureLetter,
    roundWordPicture,
    roundLetterTrain,
    roundPictureTrain,
    roundMemory
};

/// The counter starts at 1. Every kind comes twice in a row, but for the memory round.
RoundCycle letterRoundKind(int roundCounter);

inline constexpr int memoryCardCount = 12;

struct MemoryDraw {
    /// Six words, each under two cards.
    std::array<int, memoryCardCount> memoryWords{};
    /// The design of the cards, from 1 to 15.
    int cardStyle = 1;
};

CardDraw drawLetterCards(const AlphabetTable& alphabet);
CardDraw drawWordCards(const AlphabetTable& alphabet);
/// One of the words that introduce the letter.
int drawWord(const AlphabetTable& alphabet, int letter);
TrainDraw drawLetterTrain(const AlphabetTable& alphabet);
/// A letter train with a word in place of every letter.
TrainDraw drawPictureTrain(const AlphabetTable& alphabet);
MemoryDraw drawMemory(const AlphabetTable& alphabet);

} // namespace app
