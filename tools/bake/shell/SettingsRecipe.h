// The settings panel's backgrounds, whose words are laid out around the places of the app's own check boxes.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planSettings(Plan& plan);

} // namespace bake
