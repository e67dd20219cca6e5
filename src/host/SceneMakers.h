// The one place that knows every scene.
#pragma once

#include "shell/LoadS.h"

namespace app {

SceneMakers sceneMakers();

} // namespace app
