// How large the animals are drawn: the more there are, the smaller.
#pragma once

#include "shell/PlatformType.h"

namespace app::AnimalScaleTable {

/// The scale of each picture on a page of `count` animals, 1 to 20.
float scale(int count, PlatformType platform = currentPlatform());

} // namespace app::AnimalScaleTable
