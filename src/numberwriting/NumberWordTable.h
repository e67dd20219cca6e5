// The words for the numbers from 0 to 20, and the voice files that say them, counting or before a noun.
#pragma once

#include "shell/Language.h"

#include <string>
#include <string_view>

namespace app {

enum class Gender { masculine, feminine };

} // namespace app

namespace app::NumberWordTable {

inline constexpr int lastNumber = 20;

/// In UTF-8. As the number is counted, or said or shown alone: "uno", "un".
std::string_view word(int number, Language language);
std::string voice(int number, Language language);

/// Before a noun of that gender, where one agrees with it: "un oso", "una abeja", "une abeille".
std::string_view word(int number, Language language, Gender gender);
std::string voice(int number, Language language, Gender gender);

} // namespace app::NumberWordTable
