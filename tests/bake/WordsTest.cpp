/*
 * Checks the spoken and written words of the game against the data that must agree with them: the
 * alphabet tables, the drawings in the source folder, the rendered labels in the build folder and
 * the script of voice recordings. Most tests walk through every language and word number, so they
 * need the content and the built assets on disk. Words are counted from 1.
 */
#include "bake/words/Words.h"

#include "bake/sound/Script.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "letterwriting/AlphabetTable.h"
#include "letterwriting/WordLayout.h"
#include "numberwriting/AnimalWordTable.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace bake {
namespace {

using app::AlphabetTable;

/// Ñ is a letter of its own, and keeps its tilde.
std::string withPlainInitial(std::string word) {
    // In UTF-8 each of these capitals takes two bytes, so the first two bytes of a word are the
    // whole accented letter. A word such as "Apple" gives "Ap", matches no key and comes back
    // unchanged.
    const std::map<std::string, std::string> plain{{"É", "E"}, {"Î", "I"}};
    if (const auto found = plain.find(word.substr(0, 2)); found != plain.end()) word.replace(0, 2, found->second);
    return word;
}

TEST(Words, BeginWithTheirLetter) {
    for (const auto language : app::allLanguages) {
        const auto& alphabet = AlphabetTable::of(language);
        for (int word = 1; word <= alphabet.wordTotal(); ++word)
            EXPECT_THAT(withPlainInitial(std::string(alphabetWord(word, language))),
                        testing::StartsWith(std::string(alphabet.capital(alphabet.wordPosition(word)))));
    }
}

TEST(Words, HaveTheNumberOfTheirDrawing) {
    for (int picture = 1; picture <= pictureCount; ++picture) {
        auto name = inSmallLetters(pictureWord(picture, app::languageEnglish));
        // File names have hyphens for spaces, so "x-ray fish" is looked for as "x-ray-fish" after
        // its two-digit number. The number and the name must both match, which catches a word list
        // that has slipped by one.
        std::ranges::replace(name, ' ', '-');
        const auto drawing = fmt::format(SOURCE_DIR "/content/pictures/{:02}-{}.svg", picture, name);
        EXPECT_TRUE(std::filesystem::exists(drawing)) << drawing;
    }
}

TEST(Words, AreDrawnSmallerOnlyIfWiderThanEveryWordDrawnFullSize) {
    for (const auto language : app::allLanguages) {
        const auto& alphabet = AlphabetTable::of(language);
        // Words are grouped by the scale at which their label is drawn. Each pair holds the width
        // first, so that min and max go by width and still carry the word number for the failure
        // message.
        std::map<float, std::vector<std::pair<int, int>>> widthsByScale;
        for (int word = 1; word <= alphabet.wordTotal(); ++word) {
            const auto image = engine::Image::decode(
                engine::readFile(BINARY_DIR "/assets/" + alphabet.capitalWordLabel(word)).value_or(""));
            // Stops the test here, since the next line reads the width through the image. A file
            // that cannot be read arrives as empty text.
            ASSERT_TRUE(image) << alphabet.capitalWordLabel(word);
            widthsByScale[app::WordLayout::labelScale(language, word, true)].emplace_back(image->width(), word);
        }
        // A map is sorted by key, so its last entry holds the largest scale, which counts as full
        // size.
        const auto& [fullSize, full] = *widthsByScale.rbegin();
        const auto widestFull = std::ranges::max(full);
        for (const auto& [scale, words] : widthsByScale) {
            if (scale < fullSize) {
                // Comparing the narrowest shrunken word with the widest full-size one covers every
                // pair of words between the two groups.
                EXPECT_GT(std::ranges::min(words), widestFull)
                    << "word " << std::ranges::min(words).second << " of language " << language << " is drawn at "
                    << scale << ", but is narrower than word " << widestFull.second;
            }
        }
    }
}

TEST(Words, KeepTheirAccentsAndHyphensInEitherCase) {
    // Changing case must work on whole letters and not on bytes, and must leave hyphens and spaces
    // alone. Each pair is tried in both directions.
    for (const auto& [small, capitals] :
         {std::pair{"ñu", "ÑU"}, {"éléphant", "ÉLÉPHANT"}, {"pingüino", "PINGÜINO"}, {"x-ray fish", "X-RAY FISH"}}) {
        EXPECT_EQ(inCapitals(small), capitals);
        EXPECT_EQ(inSmallLetters(capitals), small);
    }
}

TEST(VoiceScript, SaysTheRightThingUnderEachName) {
    using enum app::Language;
    // A sample of each kind of file name. Spanish counts ñ as letter 15, which moves o to 16. "1M"
    // and "1F" tell the two genders of one apart, as in un and una. The name does not always give
    // the word: ssaguila.mp3 says "buitre".
    const std::map<std::string, Utterance> expected{
        {"eng01.mp3", {languageEnglish, Utterance::letter, "a"}},
        {"sa15.mp3", {languageSpanish, Utterance::letter, "ñ"}},
        {"sa16.mp3", {languageSpanish, Utterance::letter, "o"}},
        {"fa25.mp3", {languageFrench, Utterance::letter, "y"}},
        {"neng00.mp3", {languageEnglish, Utterance::number, "0"}},
        {"fn20.mp3", {languageFrench, Utterance::number, "20"}},
        {"w52.mp3", {languageEnglish, Utterance::word, "zipper"}},
        {"sw27.mp3", {languageSpanish, Utterance::word, "ñame"}},
        {"fw15.mp3", {languageFrench, Utterance::word, "île"}},
        {"fw06.mp3", {languageFrench, Utterance::word, "cheval"}},
        {"sserpientes.mp3", {languageSpanish, Utterance::plural, "serpientes"}},
        {"ssaguila.mp3", {languageSpanish, Utterance::word, "buitre"}},
        {"ffchevaux.mp3", {languageFrench, Utterance::plural, "chevaux"}},
        {"snun.mp3", {languageSpanish, Utterance::number, "1M"}},
        {"snuna.mp3", {languageSpanish, Utterance::number, "1F"}},
        {"fnune.mp3", {languageFrench, Utterance::number, "1F"}},
    };
    const auto script = voiceScript();
    EXPECT_EQ(script.size(), 340U);
    // The total above catches a surplus or lost recording, while at() throws if an expected name
    // is absent from the script.
    for (const auto& [file, utterance] : expected) EXPECT_EQ(script.at(file), utterance) << file;
}

TEST(VoiceScript, AFileSharedWithTheAlphabetNamesThatAnimal) {
    int shared = 0;
    for (const auto language : app::allLanguages) {
        const auto& alphabet = AlphabetTable::of(language);
        for (app::AnimalKind kind = 1; kind <= app::animalKindCount; ++kind)
            for (int word = 1; word <= alphabet.wordTotal(); ++word) {
                // Animals and alphabet words may use the same recording. Where they do, both
                // tables must give the same word for it, or one of them would show a name that the
                // voice does not say.
                if (alphabet.wordVoice(word) != app::AnimalWordTable::voice(kind, language, 1)) continue;
                EXPECT_EQ(inSmallLetters(alphabetWord(word, language)), app::animalName(kind, language, 1));
                ++shared;
            }
    }
    // Without this count the test would also pass if no recording were shared at all. The sum is
    // 49.
    EXPECT_EQ(shared, 20 + 14 + 15);
}

} // namespace
} // namespace bake
