/*
 * Checks the names and voice files of animals and numbers against chosen rows in the three
 * languages. The rows sit where the answer changes or where a language goes its own way, and the
 * number words are checked at both ends of their range.
 */
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/NumberWordTable.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AnimalWordTable, TurnsPluralAtTwoButFrenchKeepsItsVoice) {
    struct Case {
        AnimalKind kind;
        Language language;
        int count;
        const char *name, *voice;
    };
    // Zero takes the singular just as one does, and the plural begins at two. French "chien"
    // becomes "chiens" in writing, while both counts share ffchien.mp3.
    const Case cases[]{
        {1, languageEnglish, 0, "bear", "w03.mp3"},         {1, languageEnglish, 1, "bear", "w03.mp3"},
        {1, languageEnglish, 2, "bears", "wbears.mp3"},     {12, languageSpanish, 1, "león", "sw21.mp3"},
        {12, languageSpanish, 2, "leones", "ssleones.mp3"}, {17, languageSpanish, 20, "serpientes", "sserpientes.mp3"},
        {19, languageSpanish, 1, "buitre", "ssaguila.mp3"}, {4, languageFrench, 1, "chien", "ffchien.mp3"},
        {4, languageFrench, 20, "chiens", "ffchien.mp3"},
    };
    for (const auto& [kind, language, count, name, voice] : cases) {
        EXPECT_EQ(animalName(kind, language, count), name);
        EXPECT_EQ(AnimalWordTable::voice(kind, language, count), voice);
    }
}

TEST(NumberWordTable, RunsFromZeroToTwenty) {
    // The entries stand in the order English, Spanish, French, and are looked up by the language
    // itself.
    constexpr ByLanguage<const char*> zero{"zero", "cero", "zéro"}, twenty{"twenty", "veinte", "vingt"};
    constexpr ByLanguage<const char*> zeroVoice{"neng00.mp3", "sn00.mp3", "fn00.mp3"};
    for (const auto language : allLanguages) {
        EXPECT_EQ(NumberWordTable::word(0, language), zero[language]);
        EXPECT_EQ(NumberWordTable::word(20, language), twenty[language]);
        EXPECT_EQ(NumberWordTable::voice(0, language), zeroVoice[language]);
    }
}

} // namespace
} // namespace app
