/*
 * Checks that no picture lacks a word in any language and that the English words go through the
 * alphabet two by two.
 */
#include "drawingbook/PictureWordTable.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(PictureWordTable, HasTwoPicturesForEachEnglishLetterAndLabelsThemInEveryLanguage) {
    for (int picture = 1; picture <= PictureWordTable::pictureCount; ++picture) {
        for (const auto language : allLanguages) ASSERT_NE(PictureWordTable::word(picture, language), "") << picture;
        // Integer division pairs them: pictures 1 and 2 give A, 43 gives 'A' + 21, V.
        EXPECT_EQ(PictureWordTable::word(picture, languageEnglish).front(), 'A' + (picture - 1) / 2);
    }
    constexpr ByLanguage<const char*> violin{"Violin", "Violín", "Violon"};
    for (const auto language : allLanguages) EXPECT_EQ(PictureWordTable::word(43, language), violin[language]);
}

} // namespace
} // namespace app
