/*
 * Checks the random draws behind the letter rounds without playing the game. Each test repeats a
 * draw over many seeds, checks the rules that a single draw must keep, and collects the results in
 * sets. Comparing those sets with full ranges afterwards shows that nothing is left out and
 * nothing falls outside.
 */
#include "lettertrain/LetterRounds.h"

#include "support/Draws.h"

namespace {

using namespace app;
using namespace support;
using namespace testing;

class LetterRounds : public TestWithParam<Language> {
protected:
    const AlphabetTable& alphabet = AlphabetTable::of(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, LetterRounds, Values(languageEnglish, languageSpanish, languageFrench));

TEST_P(LetterRounds, CardsDifferAndEveryLetterAndWordGetsAskedFor) {
    std::set<int> letters, words, picturedWords, slots;
    forManySeeds([&] {
        const CardDraw letterCards = drawLetterCards(alphabet), wordCards = drawWordCards(alphabet);
        std::set<int> pictures;
        // Counting picture numbers rather than words also rejects two different words that share a
        // picture.
        for (const int word : wordCards.cardItems) pictures.insert(alphabet.pictureNumber(word));
        EXPECT_THAT(setOf(letterCards.cardItems), SizeIs(4));
        EXPECT_THAT(pictures, SizeIs(4));

        const int pictured = drawWord(alphabet, letterCards.answer());
        EXPECT_EQ(alphabet.wordPosition(pictured), letterCards.answer());
        letters.insert(letterCards.answer());
        words.insert(wordCards.answer());
        picturedWords.insert(pictured);
        slots.insert(letterCards.answerIndex);
    });
    // Letters are counted from 0 but words from 1, hence the different bounds: 26 letters give 0
    // to 25.
    EXPECT_EQ(letters, range(0, alphabet.letterCount() - 1));
    EXPECT_EQ(words, range(1, alphabet.wordTotal()));
    EXPECT_EQ(picturedWords, words);
    EXPECT_EQ(slots, range(0, 3));
}

TEST_P(LetterRounds, ExactlyOneCardCompletesATrain) {
    std::set<int> missing, offered;
    forManySeeds([&] {
        const TrainDraw letters = drawLetterTrain(alphabet);
        expectSoundTrain(letters);
        missing.insert(letters.cards.answer());
        offered.merge(setOf(letters.cards.cardItems));

        TrainDraw pictures = drawPictureTrain(alphabet);
        // This must come before the conversion below, which keeps only initial letters: the answer
        // has to be the very word in the gap, not just one with the same initial.
        EXPECT_EQ(pictures.cards.answer(), pictures.cargo.at(pictures.gapIndex));
        // Words become letter positions in place, so that the check for letter trains serves for
        // picture trains too.
        for (int& word : pictures.cargo) word = alphabet.wordPosition(word);
        for (int& word : pictures.cards.cardItems) word = alphabet.wordPosition(word);
        expectSoundTrain(pictures);
    });
    EXPECT_EQ(missing, range(0, 25)) << "The 27th letter never rides.";
    // A 27th letter may still be offered as a wrong card, so this range can be wider than that of
    // the missing letters.
    EXPECT_EQ(offered, range(0, alphabet.letterCount() - 1));
}

TEST_P(LetterRounds, MemoryHidesSixPairs) {
    std::set<int> words, styles;
    forManySeeds([&] {
        const MemoryDraw deal = drawMemory(alphabet);
        // A word dealt as two pairs would count 4 and fail.
        for (const int word : deal.memoryWords) EXPECT_EQ(std::ranges::count(deal.memoryWords, word), 2);
        // Looking at the last place alone is a stricter test: every word must be able to land
        // there.
        words.insert(deal.memoryWords.back());
        styles.insert(deal.cardStyle);
    });
    EXPECT_EQ(words, range(1, alphabet.wordTotal()));
    EXPECT_EQ(styles, range(1, 15));
}

} // namespace
