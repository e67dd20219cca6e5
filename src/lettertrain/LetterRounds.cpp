/*
 * Turns plain random numbers into letters and words. Numbers from 1 are drawn by class and become
 * alphabet positions, through the image number for cards and by taking off one for trains. A
 * picture train is a finished letter train with its letters swapped for words.
 */
#include "lettertrain/LetterRounds.h"

#include "engine/Random.h"

#include <algorithm>

namespace app {
namespace {

using engine::randomBelow;

constexpr int roundsPerCycle = 11;
constexpr int cardStyleCount = 15;
/// No train goes beyond it, not even in Spanish.
constexpr int lastTrainLetter = 26;

/// A letter's number, from 1. Spanish has a 27th, which is the fourth of the last class.
int drawOfClass(const AlphabetTable& alphabet, int letterClass) {
    // Class 5 holds 5, 12, 19 and 26, but 6 and 7 end at 20 and 21. With 27 letters, class 7 can
    // also reach 28, which the minimum brings down to 27.
    const bool longClass = letterClass <= 5 || (letterClass == classCount && alphabet.letterCount() > lastTrainLetter);
    return std::min(letterClass + classCount * randomBelow(longClass ? 4 : 3), alphabet.letterCount());
}

TrainDraw converted(TrainDraw train, const std::function<int(int)>& convert) {
    for (int& value : train.cargo) value = convert(value);
    // The answer card copies the cargo already converted. `convert` may draw at random, so a
    // second call could give the card another word than the train's.
    for (int slot = 0; int& item : train.cards.cardItems)
        item = slot++ == train.cards.answerIndex ? train.cargo[train.gapIndex] : convert(item);
    return train;
}

} // namespace

RoundCycle letterRoundKind(int roundCounter) {
    // Rounds 5 and 6 give 4 / 2 and 5 / 2, both 2. Round 11 gives 10 / 2, the memory round, and
    // round 12 starts again at 0.
    return static_cast<RoundCycle>((roundCounter - 1) % roundsPerCycle / 2);
}

CardDraw drawLetterCards(const AlphabetTable& alphabet) {
    // The cards' classes go by image number, the trains' by place in the alphabet.
    return drawCards(drawDistinctUpTo(cardCount, classCount),
                     [&](int letterClass) { return alphabet.imagePosition(drawOfClass(alphabet, letterClass)); });
}

CardDraw drawWordCards(const AlphabetTable& alphabet) {
    return drawCards(drawDistinctUpTo(cardCount, alphabet.wordTotal()), std::identity());
}

int drawWord(const AlphabetTable& alphabet, int letter) {
    return alphabet.firstWord(letter) + randomBelow(alphabet.wordCount(letter));
}

TrainDraw drawLetterTrain(const AlphabetTable& alphabet) {
    const auto train = drawTrain(lastTrainLetter, [&](int letterClass) { return drawOfClass(alphabet, letterClass); });
    return converted(train, [](int number) { return number - 1; });
}

TrainDraw drawPictureTrain(const AlphabetTable& alphabet) {
    return converted(drawLetterTrain(alphabet), [&](int letter) { return drawWord(alphabet, letter); });
}

MemoryDraw drawMemory(const AlphabetTable& alphabet) {
    const auto words = drawDistinctUpTo(memoryCardCount / 2, alphabet.wordTotal());
    MemoryDraw deal;
    // Places 0 and 1 share the first word, and 10 and 11 the sixth, so each word lands under two
    // cards.
    std::ranges::transform(drawOrder(memoryCardCount), deal.memoryWords.begin(),
                           [&](int place) { return words[place / 2]; });
    deal.cardStyle = randomBelow(cardStyleCount) + 1;
    return deal;
}

} // namespace app
