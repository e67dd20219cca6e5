/*
 * Looks up number words and builds voice file names by number and language. The overloads that
 * take a gender first ask `agreeingOne` for a special form and otherwise fall back on the counting
 * form, so only the number one can differ between them.
 */
#include "numberwriting/NumberWordTable.h"

#include <fmt/core.h>

#include <algorithm>

namespace app::NumberWordTable {
namespace {

// A row's index is its number, and its columns are English, Spanish and French, the same order as
// in `voicePrefix`.
constexpr std::array<ByLanguage<std::string_view>, lastNumber + 1> words{{
    {"zero", "cero", "zéro"},
    {"one", "uno", "un"},
    {"two", "dos", "deux"},
    {"three", "tres", "trois"},
    {"four", "cuatro", "quatre"},
    {"five", "cinco", "cinq"},
    {"six", "seis", "six"},
    {"seven", "siete", "sept"},
    {"eight", "ocho", "huit"},
    {"nine", "nueve", "neuf"},
    {"ten", "diez", "dix"},
    {"eleven", "once", "onze"},
    {"twelve", "doce", "douze"},
    {"thirteen", "trece", "treize"},
    {"fourteen", "catorce", "quatorze"},
    {"fifteen", "quince", "quinze"},
    {"sixteen", "dieciséis", "seize"},
    {"seventeen", "diecisiete", "dix-sept"},
    {"eighteen", "dieciocho", "dix-huit"},
    {"nineteen", "diecinueve", "dix-neuf"},
    {"twenty", "veinte", "vingt"},
}};

constexpr ByLanguage<std::string_view> voicePrefix{"neng", "sn", "fn"};

/// The forms of one before a noun that differ from the one of counting. English "one" has no gender, and the
/// masculine French "un" is the word that is counted.
struct AgreeingOne {
    Language language;
    Gender gender;
    std::string_view word, voice;
};

constexpr auto agreeingOnes = std::to_array<AgreeingOne>({
    {languageSpanish, Gender::masculine, "un", "snun.mp3"},
    {languageSpanish, Gender::feminine, "una", "snuna.mp3"},
    {languageFrench, Gender::feminine, "une", "fnune.mp3"},
});

// Null means that the counting form serves. A result points into the constant table, so it stays
// valid and is not to be freed.
const AgreeingOne* agreeingOne(int number, Language language, Gender gender) {
    if (number != 1) return nullptr;
    const auto* found = std::ranges::find_if(
        agreeingOnes, [&](const AgreeingOne& one) { return one.language == language && one.gender == gender; });
    return found == agreeingOnes.end() ? nullptr : found;
}

} // namespace

// A number outside 0 to 20 makes `at` throw. The view is of a literal, so it does not expire.
std::string_view word(int number, Language language) {
    return words.at(number)[language];
}

// Spanish 7 gives "sn07.mp3". Unlike `word`, this does not check the number's range.
std::string voice(int number, Language language) {
    return fmt::format("{}{:02}.mp3", voicePrefix[language], number);
}

std::string_view word(int number, Language language, Gender gender) {
    // French one is "une" for a feminine noun; for a masculine one nothing is found, and the
    // table's "un" is returned.
    const auto* one = agreeingOne(number, language, gender);
    return one ? one->word : word(number, language);
}

std::string voice(int number, Language language, Gender gender) {
    const auto* one = agreeingOne(number, language, gender);
    return one ? std::string(one->voice) : voice(number, language);
}

} // namespace app::NumberWordTable
