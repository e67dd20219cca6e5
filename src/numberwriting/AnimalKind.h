// The twenty animals that the child counts, with their pictures and names.
#pragma once

#include "numberwriting/NumberWordTable.h"

#include <string>
#include <string_view>

namespace app {

/// From 1 to `animalKindCount`.
using AnimalKind = int;
inline constexpr int animalKindCount = 20;

std::string animalBodyImage(AnimalKind kind);
std::string animalFaceImage(AnimalKind kind);

/// Of the name in that language, which the number one before it agrees with.
Gender animalGender(AnimalKind kind, Language language);
/// In UTF-8; the plural from a count of 2.
std::string_view animalName(AnimalKind kind, Language language, int count);

} // namespace app
