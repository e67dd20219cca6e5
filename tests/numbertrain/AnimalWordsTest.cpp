// What is said and shown of each animal in each language: one of it, the question about it, and many of it.
#include "numbertrain/HowManyQuestion.h"
#include "numberwriting/AnimalWordTable.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace app {
namespace {

/// By kind: one of it in Spanish and in French.
constexpr std::array<std::array<const char*, 2>, animalKindCount> ones{{
    {"un oso", "un ours"},
    {"una abeja", "une abeille"},
    {"un gato", "un chat"},
    {"un perro", "un chien"},
    {"un elefante", "un éléphant"},
    {"un zorro", "un renard"},
    {"un caballo", "un cheval"},
    {"una cebra", "un zèbre"},
    {"una jirafa", "une girafe"},
    {"una medusa", "une méduse"},
    {"una mariquita", "une coccinelle"},
    {"un león", "un lion"},
    {"un mono", "un singe"},
    {"un búho", "un hibou"},
    {"un pingüino", "un pingouin"},
    {"un conejo", "un lapin"},
    {"una serpiente", "un serpent"},
    {"un tigre", "un tigre"},
    {"un buitre", "un vautour"},
    {"una ballena", "une baleine"},
}};

// Keyed by article and language, since the Spanish and the French "un" are written alike but said
// by different files, snun.mp3 and fn01.mp3.
const std::map<std::string, std::string> voiceOfOne{{"one", "neng01.mp3"},
                                                    {"un es", "snun.mp3"},
                                                    {"una es", "snuna.mp3"},
                                                    {"un fr", "fn01.mp3"},
                                                    {"une fr", "fnune.mp3"}};

std::string phraseOfOne(AnimalKind kind, Language language) {
    return fmt::format("{} {}", NumberWordTable::word(1, language, animalGender(kind, language)),
                       animalName(kind, language, 1));
}

TEST(AnimalWords, AgreeWithEveryKindInEveryLanguage) {
    for (AnimalKind kind = 1; kind <= animalKindCount; ++kind) {
        SCOPED_TRACE(animalName(kind, languageEnglish, 1));
        // Kinds count from 1 and the table from 0, so kind 7, the horse, is ones.at(6).
        const auto& [spanish, french] = ones.at(kind - 1);
        // The English name stands on both sides, so this line tests the number word and the space
        // before the name.
        EXPECT_EQ(phraseOfOne(kind, languageEnglish), fmt::format("one {}", animalName(kind, languageEnglish, 1)));
        EXPECT_EQ(phraseOfOne(kind, languageSpanish), spanish);
        EXPECT_EQ(phraseOfOne(kind, languageFrench), french);

        // Cuts the phrase at its first space: "una abeja" gives "una".
        const auto article = [](const char* phrase) {
            return std::string(phrase).substr(0, std::string(phrase).find(' '));
        };
        // In the order English, Spanish, French. Kind 2 gives "una es" and "une fr", and at()
        // throws for a pair that is not in voiceOfOne.
        const ByLanguage<std::string> one{"one", article(spanish) + " es", article(french) + " fr"};
        for (const auto language : allLanguages)
            EXPECT_EQ(NumberWordTable::voice(1, language, animalGender(kind, language)), voiceOfOne.at(one[language]));

        // The gender comes from the table written out above and not from animalGender, so an error
        // there cannot hide itself. The row of spaces leaves the gap in which the animal's icon
        // stands.
        const bool feminine = article(spanish) == "una";
        EXPECT_EQ(howManyQuestion(kind, languageSpanish), feminine ? "¿Cuántas      ?" : "¿Cuántos      ?");
        EXPECT_EQ(howManyQuestion(kind, languageEnglish), "How many      ?");
        EXPECT_EQ(howManyQuestion(kind, languageFrench), "Combien      ?");

        // French says a plural like its singular, but for the horses.
        for (const auto language : allLanguages) {
            // Whether the voice for two must differ from the voice for one: in French that is
            // expected of kind 7, "cheval" and "chevaux", and of no other.
            const bool sounds = language != languageFrench || kind == 7;
            EXPECT_EQ(AnimalWordTable::voice(kind, language, 2) != AnimalWordTable::voice(kind, language, 1), sounds);
        }
    }
    // Only one agrees, and only before a name.
    EXPECT_EQ(NumberWordTable::word(2, languageSpanish, Gender::feminine), "dos");
    // Without a gender the word is the one used for counting.
    EXPECT_EQ(NumberWordTable::word(1, languageSpanish), "uno");
    EXPECT_EQ(AnimalWordTable::voice(7, languageFrench, 2), "ffchevaux.mp3");
    EXPECT_EQ(animalName(7, languageFrench, 2), "chevaux");
}

} // namespace
} // namespace app
