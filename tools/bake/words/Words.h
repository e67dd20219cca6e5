// The text of every word that the app pictures, labels or says.
#pragma once

#include "shell/Language.h"

#include <string>
#include <string_view>

namespace bake {

inline constexpr int pictureCount = 67;

/// What a picture, numbered from 1, shows: "Ice cream", "Île". Every picture has an English word; one that comes after
/// the drawing book's has a Spanish or French word only if that alphabet uses it.
std::string_view pictureWord(int picture, app::Language language);

/// The text of a word of the language's AlphabetTable.
std::string_view alphabetWord(int word, app::Language language);

/// These keep the accents of Spanish and French.
std::string inCapitals(std::string_view text);
std::string inSmallLetters(std::string_view text);

} // namespace bake
