// The pictures of letter writing that come from the app's tables: letters, word labels and crayons.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planLetterWriting(Plan& plan, const std::filesystem::path& fontFile);

} // namespace bake
