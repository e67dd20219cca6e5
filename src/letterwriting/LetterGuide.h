// Which outline and which stroke-order entry a letter has, and where they stand.
#pragma once

#include "letterwriting/WritingGuide.h"
#include "shell/PlatformType.h"

namespace app {

/// `imageNumber` is that of the AlphabetTable. Any `writingMode` but 1 gives the second letter style, the default.
WritingGuide letterGuide(int imageNumber, bool upperCase, int writingMode, PlatformType platform = currentPlatform());

/// Where checkpoints stand on a writing page whose outline is in the middle of the screen.
inline constexpr Place centredCheckpointOrigin{0, -20, 32, 64 + 40, 88, 0, 32, 0};

} // namespace app
