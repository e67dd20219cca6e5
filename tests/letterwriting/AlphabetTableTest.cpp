/*
 * Walks through every letter and word of each language to check that AlphabetTable's numbers agree
 * with one another, then pins a few Spanish rows to literal values.
 */
#include "letterwriting/AlphabetTable.h"

#include <gtest/gtest.h>

#include <set>

namespace app {
namespace {

TEST(AlphabetTable, NumbersWordsWithoutGapsAndGivesEachItsOwnPicture) {
    constexpr ByLanguage<int> letters{26, 27, 26}, words{52, 47, 44};
    constexpr ByLanguage<const char*> withOneWord{"", "DEQVWXZ", "DEQUVWXZ"};
    for (const auto language : allLanguages) {
        SCOPED_TRACE(language);
        const auto& table = AlphabetTable::of(language);
        std::set<int> pictures;
        std::string single;
        // Runs on from letter to letter and starts at 1, so it is what firstWord must give next: a
        // first letter with two words makes the second begin at 3.
        int word = 1;
        for (int position = 0; position < table.letterCount(); ++position) {
            EXPECT_EQ(table.firstWord(position), word);
            EXPECT_EQ(table.imagePosition(table.imageNumber(position)), position);
            if (table.wordCount(position) == 1) single += table.capital(position);
            for (int i = 0; i < table.wordCount(position); ++i, ++word) {
                EXPECT_EQ(table.wordPosition(word), position);
                // insert gives false for a number already in the set, so two words of a language
                // that share a picture fail here.
                EXPECT_TRUE(pictures.insert(table.pictureNumber(word)).second) << word;
            }
        }
        EXPECT_EQ(table.letterCount(), letters[language]);
        EXPECT_EQ(table.wordTotal(), words[language]);
        EXPECT_EQ(single, withOneWord[language]);
    }
}

TEST(AlphabetTable, SpanishNumbersImagesByLetterButVoicesByPosition) {
    struct Case {
        int position;
        const char* capital;
        int image;
        const char* voice;
        int firstPicture;
    };
    // Ñ stands at position 14 but has image 27, so O at position 15 has image 15, while its voice
    // is sa16, the position plus one.
    const Case cases[]{{13, "N", 14, "sa14.mp3", 28},
                       {14, "Ñ", 27, "sa15.mp3", 67},
                       {15, "O", 15, "sa16.mp3", 55},
                       {26, "Z", 26, "sa27.mp3", 12}};
    const auto& table = AlphabetTable::of(languageSpanish);
    for (const auto& [position, capital, image, voice, firstPicture] : cases) {
        EXPECT_EQ(table.capital(position), capital);
        EXPECT_EQ(table.imageNumber(position), image);
        EXPECT_EQ(table.letterVoice(position), voice);
        EXPECT_EQ(table.pictureNumber(table.firstWord(position)), firstPicture);
    }
}

} // namespace
} // namespace app
