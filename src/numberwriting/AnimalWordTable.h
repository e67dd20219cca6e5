// The voice files that say the animals' names.
#pragma once

#include "numberwriting/AnimalKind.h"

namespace app::AnimalWordTable {

/// The plural from a count of 2, but for the French names whose plural sounds the same, which have one file for both.
std::string voice(AnimalKind kind, Language language, int count);

} // namespace app::AnimalWordTable
