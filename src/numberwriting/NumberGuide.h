// Which outline and which stroke-order entry a number has, and where they stand.
#pragma once

#include "letterwriting/WritingGuide.h"
#include "shell/PlatformType.h"

namespace app {

/// `number` is 0 to 20.
WritingGuide numberGuide(int number, PlatformType platform = currentPlatform());

} // namespace app
