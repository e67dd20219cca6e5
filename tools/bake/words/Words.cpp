/*
 * Finds the word for a picture in English, Spanish or French, and changes the case of UTF-8 text.
 * Picture numbers up to bookPictures are answered from the drawing book's table, higher ones from
 * furtherWords. An alphabet's word is first turned into a picture number and then takes the same
 * path.
 */
#include "bake/words/Words.h"

#include "drawingbook/PictureWordTable.h"
#include "letterwriting/AlphabetTable.h"

namespace bake {
namespace {

constexpr int bookPictures = app::PictureWordTable::pictureCount;

/// The pictures that only the Spanish and French alphabets need.
constexpr std::array<app::ByLanguage<std::string_view>, pictureCount - bookPictures> furtherWords{{
    {"Cheese", "Queso", ""},
    {"Mouse", "Ratón", ""},
    {"Goose", "Oca", "Oie"},
    {"Sun", "Sol", "Soleil"},
    {"Island", "Isla", "Île"},
    {"Moon", "Luna", ""},
    {"Strawberry", "Fresa", "Fraise"},
    {"Jaguar", "Jaguar", "Jaguar"},
    {"Factory", "", "Usine"},
    {"Gorilla", "Gorila", "Gorille"},
    {"Railway car", "", "Wagon"},
    {"Waffle", "Wafle", ""},
    {"Gnu", "Ñu", ""},
    {"Skittle", "", "Quille"},
    {"Yam", "Ñame", ""},
}};

/// In UTF-8 the last byte of a Latin-1 letter, accented or not, tells its case by one bit.
std::string inCase(std::string_view text, bool small) {
    constexpr char accentedLead = '\xC3';
    constexpr char smallBit = 0x20;
    std::string result(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char lowered = static_cast<char>(text[i] | smallBit);
        // 'É' is C3 89 and 'é' is C3 A9, so changing 0x20 in the second byte is enough. The lead
        // byte itself passes neither test and stays as it is, like spaces and digits.
        if ((lowered >= 'a' && lowered <= 'z') || (i > 0 && text[i - 1] == accentedLead))
            result[i] = small ? lowered : static_cast<char>(lowered & ~smallBit);
    }
    return result;
}

} // namespace

std::string_view pictureWord(int picture, app::Language language) {
    if (picture <= bookPictures) return app::PictureWordTable::word(picture, language);
    // Numbers start from 1, so picture bookPictures + 1 has index 0. A number past the table's end
    // makes at() throw.
    return furtherWords.at(picture - bookPictures - 1)[language];
}

std::string_view alphabetWord(int word, app::Language language) {
    return pictureWord(app::AlphabetTable::of(language).pictureNumber(word), language);
}

std::string inCapitals(std::string_view text) {
    return inCase(text, false);
}

std::string inSmallLetters(std::string_view text) {
    return inCase(text, true);
}

} // namespace bake
