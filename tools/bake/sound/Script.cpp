/*
 * Walks the app's tables for each language and notes what every voice file has to say: letters,
 * alphabet words, numbers and animal names. All of it passes through one helper, which refuses a
 * file that is given two meanings. Files may be shared as long as language, kind and text agree.
 */
#include "bake/sound/Script.h"

#include "bake/words/Words.h"
#include "letterwriting/AlphabetTable.h"
#include "numberwriting/AnimalWordTable.h"
#include "numberwriting/NumberWordTable.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake {

std::map<std::string, Utterance> voiceScript() {
    std::map<std::string, Utterance> script;
    for (const auto language : app::allLanguages) {
        const auto say = [&](const std::string& file, Utterance::Kind kind, std::string_view text) {
            const Utterance utterance{language, kind,
                                      kind == Utterance::word ? inSmallLetters(text) : std::string(text)};
            // emplace keeps an entry that is already there, so `said` is the first meaning and the
            // comparison covers repeats. The same text under another kind also counts as a
            // conflict.
            if (const auto& said = script.emplace(file, utterance).first->second; said != utterance)
                throw std::runtime_error(fmt::format("{} would say both '{}' and '{}'", file, said.text, text));
        };

        const auto& alphabet = app::AlphabetTable::of(language);
        for (int position = 0; position < alphabet.letterCount(); ++position)
            say(alphabet.letterVoice(position), Utterance::letter, alphabet.small(position));
        for (int word = 1; word <= alphabet.wordTotal(); ++word)
            say(alphabet.wordVoice(word), Utterance::word, alphabetWord(word, language));

        for (int number = 0; number <= app::NumberWordTable::lastNumber; ++number)
            say(app::NumberWordTable::voice(number, language), Utterance::number, std::to_string(number));
        // The recordings name the forms of one that agree with a noun as "1M" and "1F".
        for (const auto& [gender, recording] : {std::pair{app::Gender::masculine, "1M"}, {app::Gender::feminine, "1F"}})
            if (const auto one = app::NumberWordTable::voice(1, language, gender);
                one != app::NumberWordTable::voice(1, language))
                say(one, Utterance::number, recording);

        for (app::AnimalKind kind = 1; kind <= app::animalKindCount; ++kind) {
            const auto one = app::AnimalWordTable::voice(kind, language, 1);
            const auto many = app::AnimalWordTable::voice(kind, language, 2);
            say(one, Utterance::word, app::animalName(kind, language, 1));
            // A file that serves for both stays a word; adding it as a plural as well would be
            // refused as a conflict.
            if (many != one) say(many, Utterance::plural, app::animalName(kind, language, 2));
        }
    }
    return script;
}

} // namespace bake
