// The words for the numbers from 0 to 20, and the voice files that say them.
#pragma once

#include "shell/Language.h"

#include <string>
#include <string_view>

namespace app::NumberWordTable {

inline constexpr int lastNumber = 20;

/// In UTF-8.
std::string_view word(int number, Language language);
std::string voice(int number, Language language);

} // namespace app::NumberWordTable
