// The recipes: code for the assets that take more than a drawing with a <bake> element.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

/// Adds the jobs of every asset of the app.
void planEverything(Plan& plan, const std::filesystem::path& fontFile);

} // namespace bake
