// The five puffs that rise in turn from a locomotive's pump, wherever it is, for as long as their layer lasts.
#pragma once

#include "shell/Basics.h"

namespace app::SmokePuff {

/// The puffs' tags count up from their z-order. The pump must last as long as the layer.
void start(Node& roundLayer, int z, const Node& pump);

} // namespace app::SmokePuff
