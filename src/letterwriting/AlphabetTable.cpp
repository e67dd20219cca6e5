/*
 * Turns lists of picture numbers, one row per letter, into flat tables that link alphabet
 * positions, image numbers and word numbers. The constructor fills the tables in one pass, and
 * after that they are only read. Words are numbered straight through the alphabet, so a letter's
 * words follow one another, and a word leads back to its letter by a binary search. File names are
 * formatted from these numbers and a prefix for the language.
 */
#include "letterwriting/AlphabetTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace app {
namespace {

constexpr int latinLetters = 26;
// Counted from 0: the Ñ follows N, which is at 13.
constexpr int enyePosition = 14;
constexpr int enyeImage = 27;

constexpr ByLanguage<std::string_view> letterVoicePrefix{"eng", "sa", "fa"};
constexpr ByLanguage<std::string_view> wordPrefix{"", "s", "f"};

using PicturesByLetter = std::vector<std::vector<int>>;

// Pictures simply run in pairs: A has 1 and 2, B has 3 and 4, and Z, at position 25, has 51 and
// 52.
PicturesByLetter englishPictures() {
    PicturesByLetter pictures;
    for (int position = 0; position < latinLetters; ++position)
        pictures.push_back({2 * position + 1, 2 * position + 2});
    return pictures;
}

// The order of the rows is the alphabet, with the Ñ as fifteenth of 27. A row left out or added
// would shift the letters and word numbers after it.
PicturesByLetter spanishPictures() {
    return {
        {4, 1},   {46, 30}, {16, 51}, {8},      {10},     {11, 59}, {6, 62},  // A to G
        {15, 17}, {57, 18}, {20, 60}, {21, 22}, {24, 58}, {25, 26}, {28, 27}, // H to N
        {67, 65}, {55, 3},  {32, 31}, {53},     {54, 34}, {56, 38}, {39, 40}, // Ñ to T
        {42, 14}, {43},     {64},     {48},     {49, 50}, {12},               // U to Z
    };
}

PicturesByLetter frenchPictures() {
    return {
        {4, 1},   {46, 5},  {6, 16},  {8},      {10},     {11, 59}, {62, 13}, // A to G
        {15, 30}, {57, 18}, {60, 20}, {21, 22}, {35, 24}, {25, 19}, {28, 27}, // H to N
        {55, 3},  {31, 32}, {66},     {14, 34}, {56, 38}, {39, 40}, {61},     // O to U
        {43},     {63},     {48},     {49, 50}, {51},                         // V to Z
    };
}

// Ñ has the image after Z's, so the Spanish letters behind it fall back in step with the others: N
// at 13 gives 14, Ñ at 14 gives 27, O at 15 gives 15 and Z at 26 gives 26.
int imageAt(Language language, int position) {
    if (language != languageSpanish || position < enyePosition) return position + 1;
    return position == enyePosition ? enyeImage : position;
}

/// The last letter of `alphabet` is the Ñ, which takes two bytes.
std::string_view letterOf(std::string_view alphabet, int image) {
    // Image numbers double as byte offsets plus one, which holds because the 26 letters before the
    // Ñ take one byte each. Image 27 starts at byte 26.
    return alphabet.substr(image - 1, image == enyeImage ? 2 : 1);
}

} // namespace

// The tables are built at the first call and last until the program ends, so callers may keep the
// reference.
const AlphabetTable& AlphabetTable::of(Language language) {
    static const ByLanguage<AlphabetTable> tables{
        {languageEnglish, englishPictures()}, {languageSpanish, spanishPictures()}, {languageFrench, frenchPictures()}};
    return tables[language];
}

AlphabetTable::AlphabetTable(Language language, const PicturesByLetter& picturesByLetter) : language_(language) {
    for (const auto& pictures : picturesByLetter) {
        // `letterCount()` is the size of the table being filled, and so the position of the letter
        // now being added.
        imageTable_.push_back(imageAt(language, letterCount()));
        wordCountTable_.push_back(static_cast<int>(pictures.size()));
        // Must come before the pictures are appended, while `wordTotal()` still counts only the
        // earlier letters' words. In Spanish, A to E start at words 1, 3, 5, 7 and 8, as D has a
        // single word.
        firstWordTable_.push_back(wordTotal() + 1);
        pictureTable_.insert(pictureTable_.end(), pictures.begin(), pictures.end());
    }
}

std::string_view AlphabetTable::capital(int position) const {
    return letterOf("ABCDEFGHIJKLMNOPQRSTUVWXYZÑ", imageNumber(position));
}

std::string_view AlphabetTable::small(int position) const {
    return letterOf("abcdefghijklmnopqrstuvwxyzñ", imageNumber(position));
}

int AlphabetTable::imagePosition(int imageNumber) const {
    const auto letter = std::ranges::find(imageTable_, imageNumber);
    if (letter == imageTable_.end()) throw std::out_of_range("no letter has that image number");
    return static_cast<int>(letter - imageTable_.begin());
}

int AlphabetTable::wordPosition(int word) const {
    if (word < 1 || word > wordTotal()) throw std::out_of_range("no word has that number");
    // Finds the first letter that starts after the word and steps back one. For Spanish word 7
    // that is E, at position 4, which leads back to D at 3. The range check above keeps word 0
    // from giving -1.
    return static_cast<int>(std::ranges::upper_bound(firstWordTable_, word) - firstWordTable_.begin()) - 1;
}

std::string AlphabetTable::letterVoice(int position) const {
    return fmt::format("{}{:02}.mp3", letterVoicePrefix[language_], position + 1);
}

std::string AlphabetTable::wordVoice(int word) const {
    return fmt::format("{}w{:02}.mp3", wordPrefix[language_], word);
}

std::string AlphabetTable::capitalWordLabel(int word) const {
    return fmt::format("{}lw{:02}.png", wordPrefix[language_], word);
}

std::string AlphabetTable::smallWordLabel(int word) const {
    return fmt::format("{}pw{:02}.png", wordPrefix[language_], word);
}

} // namespace app
